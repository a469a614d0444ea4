/*
 * Drives a share from ShareCurrentView to its end through the scripted desktop share sheet, then
 * checks what was sent, which rule gained progress and how often the share screen closed. The
 * fixture puts the manager and its helper components on one object named "SocialShareManager", the
 * name that the bridge messages are addressed to. Two recording facades stand in for the rest of
 * the game, one counting closings and one listing rewarded rule types. A share ends by an answer,
 * by the back button or by a failed write, and the tests compare both records after each of these.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "core/device/back_button_handlers.hpp"
#include "core/facades/share_manager.hpp"
#include "core/facades/skin_progression_service.hpp"
#include "engine/io/file_io.hpp"
#include "engine/object/game_object.hpp"
#include "engine/platform/android_bridge.hpp"
#include "engine/platform/desktop_social_plugins.hpp"
#include "gameplay/game_state/game_state_utility.hpp"
#include "services/online/share/screenshot_file_manager.hpp"
#include "services/online/share/screenshot_manager.hpp"
#include "services/online/share/social_share_manager.hpp"
#include "services/online/share/social_share_reward_handler.hpp"
#include "tests/support/persistent_sandbox.hpp"
#include "tests/support/screen_world.hpp"

namespace {

using yolkrise::SkinUnlockRuleType;
using yolkrise::share::ScreenshotFileManager;
using yolkrise::share::SocialShareManager;

// Counts the share screen's closings, as the game flow asks for them.
struct ShareCardCloseCounter final : yolkrise::IShareManager {
  int closings = 0;
  void SetCurrentShareType(yolkrise::ShareType) override {}
  void ConfigureBestScoreShareData(std::int32_t) override {}
  void ConfigureLeaderboardShareData(std::string_view, std::string_view) override {}
  void ConfigureRoomCompleteShareData() override {}
  engine::Routine SetupUI() override { co_return; }
  void HandleShareUIClosing() override { ++closings; }
};

// The skin progression's share rules: which rule types gained progress.
struct ShareRuleProgress final : yolkrise::ISkinProgression {
  std::vector<SkinUnlockRuleType> progressed;
  void AddProgressAll(SkinUnlockRuleType type, std::int32_t amount, bool) override {
    // Adds one entry per unit of progress, so a reward given twice, or once with an amount of 2,
    // shows as two entries and no longer equals a one-element list.
    for (int i = 0; i < amount; ++i) progressed.push_back(type);
  }
  std::string CurrentPlayerSkin() const override { return {}; }
  void SetCurrentPlayerSkin(const std::string&) override {}
  std::string CurrentHouseSkin() const override { return {}; }
  void SetCurrentHouseSkin(const std::string&) override {}
  std::int32_t UnlockedSkinsCount() const override { return 0; }
  void EnableProgression(bool) override {}
  std::vector<std::string> GetUnlockedPlayerSkins() const override { return {}; }
  std::vector<std::string> GetUnlockedHouseSkins() const override { return {}; }
  bool AddUnlockedPlayerSkin(const std::string&) override { return false; }
  bool AddUnlockedHouseSkin(const std::string&) override { return false; }
  void AddProgress(const std::string&, std::int32_t, bool) override {}
  void SetProgressAll(SkinUnlockRuleType, std::int32_t, bool) override {}
  void SetHigherProgressAll(SkinUnlockRuleType, std::int32_t, bool) override {}
  void UpdateNewRuleProgress(const std::shared_ptr<yolkrise::SkinUnlockRule>&, bool) override {}
  bool IsRuleIDInPreview(const std::string&) const override { return false; }
  bool IsSkinIDInPreview(const std::string&) const override { return false; }
  std::int64_t GetSkinPreviewTimeLeftForRuleID(const std::string&) const override { return 0; }
  std::int64_t GetSkinPreviewTimeLeftForSkinID(const std::string&) const override { return 0; }
  std::vector<std::string> GetListOfExpiredSkinKeys(bool) const override { return {}; }
  void ToggleShownForExpiredSkins() override {}
  void CheckEquippedSkinExpiration() override {}
  bool AreAllDailyChallengeSkinsUnlocked() const override { return false; }
};

class SocialShareTest : public ::testing::Test {
 protected:
  // Both facades receive plain pointers to members of this fixture, so they are valid only while
  // it lives and are cleared in the destructor.
  SocialShareTest() {
    screens.world.AddSystem<engine::AndroidBridgeSystem>();
    yolkrise::SkinProgressionService::Register(&rules);
    engine::GameObject& object = screens.world.CreateGameObject("SocialShareManager");
    object.AddComponent<yolkrise::share::ScreenshotManager>();
    object.AddComponent<ScreenshotFileManager>();
    object.AddComponent<yolkrise::share::SocialShareRewardHandler>();
    manager = &object.AddComponent<SocialShareManager>();
    // In place of the share card, which the manager looks after when it has one.
    yolkrise::ShareManager::Register(&card);
    screens.Step();
  }
  // This body runs before any member is destroyed. `card` and `rules` go before `screens`, so
  // without the two resets the facades would still point at them while the world is taken down.
  // The zero lifts an injected write failure even when a test has returned before its own reset.
  ~SocialShareTest() override {
    engine::InjectWriteFailure(0);
    yolkrise::ShareManager::Register(nullptr);
    yolkrise::SkinProgressionService::Register(nullptr);
  }

  // The sheet's answer has to be scripted before the share starts. Stepping 1.5 seconds goes half
  // a second past the 1.0 given to ShareCurrentView, so the capture and an immediate answer are
  // both through on return. With the answer's last field true the sheet stays silent and the
  // manager is still sharing afterwards.
  void Share(engine::DesktopShareAnswer answer) {
    engine::DesktopSocialPlugins::ScriptShareSheet(std::move(answer));
    manager->ShareCurrentView(1.0);
    screens.StepSeconds(1.5);
  }
  std::filesystem::path Shared(std::string_view name) const {
    return engine::DesktopSocialPlugins::SharedFolder() / name;
  }

  // Declared first and therefore destroyed last, so the data folder is still there while the world
  // shuts down.
  yolkrise::testing::PersistentSandbox sandbox;
  yolkrise::testing::ScreenWorld screens;
  ShareCardCloseCounter card;
  ShareRuleProgress rules;
  // Points at a component owned by the world's object; the fixture never deletes it.
  SocialShareManager* manager = nullptr;
};

TEST_F(SocialShareTest, ACompletedShareSendsTheCardAndCaptionAndRewardsItsNetworkOnce) {
  Share({"twitter", true, false});
  const auto picture = engine::ReadWholeFile(Shared(ScreenshotFileManager::kFileName));
  ASSERT_TRUE(picture);
  // Makes the read at index 25 below valid; as an ASSERT it ends the test before a short file
  // could be indexed out of range.
  ASSERT_GT(picture->size(), 26u);
  // The first byte of a PNG signature is 0x89, so the letters start at index 1.
  EXPECT_EQ(picture->substr(1, 3), "PNG");
  // Index 25 is the colour type in the PNG header: 8 bytes of signature, 4 of chunk length, 4 of
  // chunk type, 4 of width, 4 of height and 1 of bit depth come before it. A value of 6 would mean
  // colour with alpha.
  EXPECT_EQ(static_cast<int>((*picture)[25]), 2) << "red, green and blue without alpha";
  EXPECT_EQ(engine::ReadWholeFile(Shared(engine::DesktopSocialPlugins::kCaptionFile)), manager->Caption(0));
  // The sheet answered "twitter" in lower case, so this also shows that the network's name is
  // matched without regard to case.
  EXPECT_EQ(rules.progressed, std::vector<SkinUnlockRuleType>{SkinUnlockRuleType::ShareOnTwitter});
  EXPECT_EQ(card.closings, 1);
  EXPECT_FALSE(manager->IsSharing());

  // A second answer to the same share is dropped.
  engine::AndroidBridge::SendMessage("SocialShareManager", "OnShareComplete", R"({"Method":"Twitter","Completed":true})");
  // Frames are stepped before looking; without them the unchanged counts could pass simply because
  // the message had not arrived yet.
  screens.Step(2);
  EXPECT_EQ(rules.progressed.size(), 1u);
  EXPECT_EQ(card.closings, 1);
}

TEST_F(SocialShareTest, OnlyACompletedShareToAKnownNetworkEarnsProgressAndEveryAnswerClosesTheCard) {
  struct Case {
    std::string answer;
    std::vector<SkinUnlockRuleType> progressed;
  };
  // The first two answers each reward the one rule of their network. The others must earn nothing
  // yet still end the share: not completed, no "Completed" field, a network without a rule, a
  // number as the method, text that is not JSON, and JSON that is an array instead of an object.
  const std::vector<Case> cases{
      {R"({"Method":"Facebook","Completed":true})", {SkinUnlockRuleType::ShareOnFabook}},
      {R"({"Method":"INSTAGRAM","Completed":true})", {SkinUnlockRuleType::ShareOnInstagram}},
      {R"({"Method":"Twitter","Completed":false})", {}},
      {R"({"Method":"Twitter"})", {}},
      {R"({"Method":"WhatsApp","Completed":true})", {}},
      {R"({"Method":7,"Completed":true})", {}},
      {"not json at all", {}},
      {R"(["Twitter",true])", {}},
  };
  int closings = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    // All cases run in one fixture. The progress list is emptied for each, while card.closings
    // keeps growing, so the expected count is raised along with it, from 1 after the first case to
    // 8 after the last.
    rules.progressed.clear();
    // The silent sheet makes the message below the first answer to this share. If the share had
    // already ended, that message would be dropped and the cases that expect no progress would
    // pass for the wrong reason, hence the ASSERT.
    Share({"", true, true});
    ASSERT_TRUE(manager->IsSharing());
    engine::AndroidBridge::SendMessage("SocialShareManager", "OnShareComplete", c.answer);
    screens.Step(2);
    EXPECT_EQ(rules.progressed, c.progressed);
    EXPECT_EQ(card.closings, ++closings);
    EXPECT_FALSE(manager->IsSharing());
  }
}

TEST_F(SocialShareTest, TheBackButtonEndsAShareTheSheetNeverAnswers) {
  Share({"Twitter", true, true});
  EXPECT_TRUE(manager->IsSharing());
  EXPECT_EQ(card.closings, 0);
  // True means that a handler took the press. The running share ends just as it does with an
  // answer: one closing and no longer sharing.
  EXPECT_TRUE(vantrel::device::BackButtonHandlers::CallLast());
  EXPECT_EQ(card.closings, 1);
  EXPECT_FALSE(manager->IsSharing());
  // The answer that comes late earns nothing.
  engine::AndroidBridge::SendMessage("SocialShareManager", "OnShareComplete", R"({"Method":"Twitter","Completed":true})");
  screens.Step(2);
  EXPECT_TRUE(rules.progressed.empty());
  EXPECT_EQ(card.closings, 1);
}

TEST_F(SocialShareTest, TheBackButtonDuringTheCaptureStopsItAndNothingIsShared) {
  engine::DesktopSocialPlugins::ScriptShareSheet({"Twitter", true, false});
  manager->ShareCurrentView(1.0);
  // Half of the 1.0 given to ShareCurrentView, so the press comes before the picture is shared.
  screens.StepSeconds(0.5);
  EXPECT_TRUE(vantrel::device::BackButtonHandlers::CallLast());
  // Brings the total to 2.0 seconds, well past the point where a share that had not been stopped
  // would have gone out.
  screens.StepSeconds(1.5);
  EXPECT_EQ(card.closings, 1);
  EXPECT_FALSE(std::filesystem::exists(Shared(ScreenshotFileManager::kFileName)));
  EXPECT_TRUE(rules.progressed.empty());
}

TEST_F(SocialShareTest, APictureThatCannotBeWrittenEndsTheShareAtOnceAndLeavesNoOldPicture) {
  const std::filesystem::path path = ScreenshotFileManager::ScreenshotFilePath();
  // Placed at the path the capture will use, and written before the failure is injected, which
  // would otherwise hit this write too.
  ASSERT_TRUE(engine::WriteFileAtomically(path, "an older share"));
  engine::InjectWriteFailure(ENOSPC);
  Share({"Twitter", true, false});
  engine::InjectWriteFailure(0);
  EXPECT_EQ(card.closings, 1);
  EXPECT_FALSE(manager->IsSharing());
  // A leftover file would satisfy a wait for the picture at once, since that wait looks for a file
  // at the path, and the old picture would go out as the new one.
  EXPECT_FALSE(std::filesystem::exists(path)) << "the old picture is never shared";
  EXPECT_FALSE(std::filesystem::exists(Shared(ScreenshotFileManager::kFileName)));
  EXPECT_TRUE(screens.log.Contains("the picture could not be written"));
  EXPECT_TRUE(rules.progressed.empty());
}

TEST_F(SocialShareTest, AShareReplacesTheOlderPictureWithTheNewCapture) {
  const std::filesystem::path path = ScreenshotFileManager::ScreenshotFilePath();
  ASSERT_TRUE(engine::WriteFileAtomically(path, "an older share"));
  Share({"Desktop", true, false});
  const auto picture = engine::ReadWholeFile(path);
  ASSERT_TRUE(picture);
  // The same three characters of the old content, "an older share", are "n o", so this comparison
  // tells the two files apart.
  EXPECT_EQ(picture->substr(1, 3), "PNG");
  EXPECT_EQ(card.closings, 1);
}

TEST_F(SocialShareTest, WaitingForTheFileEndsAtOnceWhenItExistsAndAfterTheLimitOtherwise) {
  const std::filesystem::path path = sandbox.DataPath() / "waited.png";
  ASSERT_TRUE(engine::WriteFileAtomically(path, "x"));
  auto& files = screens.world.CreateGameObject("Files").AddComponent<ScreenshotFileManager>();
  bool called = false;
  // The file exists, so the callback runs inside this call; no frame is stepped before the check.
  files.WaitForFinishSaving(path, [&] { called = true; });
  EXPECT_TRUE(called);
  bool late = false;
  files.WaitForFinishSaving(sandbox.DataPath() / "never.png", [&] { late = true; });
  // Two frames short of the limit the callback must still be waiting. The four steps that follow
  // end two frames past it, which leaves the exact frame of the last wait open.
  screens.Step(ScreenshotFileManager::kMaxWaits - 2);
  EXPECT_FALSE(late);
  screens.Step(4);
  EXPECT_TRUE(late);
}

TEST_F(SocialShareTest, TheCaptionIsTheTextAndTheBestScoreOrTheTextAloneForAFinishedRoom) {
  const std::string text = manager->Caption(250);
  // A space and three digits make four characters; the same four are cut off below to get the text
  // alone.
  EXPECT_EQ(text.substr(text.size() - 4), " 250");
  // The game type is static and outlives this fixture, so it is put back for the tests that
  // follow.
  const yolkrise::GameType before = yolkrise::GameStateUtility::Type;
  yolkrise::GameStateUtility::Type = yolkrise::GameType::Interior;
  EXPECT_EQ(manager->Caption(250), text.substr(0, text.size() - 4));
  yolkrise::GameStateUtility::Type = before;
}

}  // namespace
