// The post-game step of the skin unlock popups over the shipped "SkinUnlock" popup, in the
// running game.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/facades/current_unlocked_skins_facade.hpp"
#include "core/facades/popup_service.hpp"
#include "core/persistence/save_file_accessor.hpp"
#include "core/facades/skin_unlock_progress_tracker.hpp"
#include "core/runtime/chain_handler.hpp"
#include "core/runtime/chain_handler_runner.hpp"
#include "core/startup/yolkrise_game_manager_component.hpp"
#include "economy/skins/secret_skin_popup_controller.hpp"
#include "economy/skins/skin_unlock_popup_controller.hpp"
#include "economy/skins/skin_unlock_popup_handler.hpp"
#include "engine/render/headless_backend.hpp"
#include "engine/render/render_system.hpp"
#include "engine/ui/text.hpp"
#include "gameplay/facades/live_event_service.hpp"
#include "gameplay/flow/game_flow_manager.hpp"
#include "gameplay/levels/level_progression_service.hpp"
#include "tests/support/game_session.hpp"
#include "tests/support/png_image.hpp"
#include "tests/support/recording_chain_step.hpp"

namespace {

using yolkrise::CurrentUnlockedSkinsFacade;
using yolkrise::SkinUnlockPopupController;
using yolkrise::SkinUnlockProgressTracker;
using yolkrise::testing::GameSession;

// A live event whose skin is the penguin's, not yet all won.
struct PenguinEvent : yolkrise::ILiveEventManager {
  bool IsActive() const override { return true; }
  std::optional<std::int32_t> CurrentEventID() const override { return 3; }
  // Ties the event to one key. Whether all its skins are won is left to the interface's default
  // here and overridden in CompletedPenguinEvent.
  bool CurrentEventHasSkinID(const std::string& key) const override { return key == "player.penguin"; }
};

class SkinUnlockPopups : public ::testing::Test {
 protected:
  SkinUnlockPopups() {
    // GoogleTest's fatal assertions cannot be used in a constructor, so the result is kept and
    // each test asserts it first.
    started = game.StepUntilScene("GameScene", 10.0);
    // The popup step shows nothing to a player with no finished level, so the fixture starts with
    // one.
    yolkrise::LevelProgressionService::SetTotalLevelsFinished(1);
  }
  // The events are locals of the test bodies and are gone by now. Registering null here, before
  // the `game` member is destroyed, keeps the shutdown from reaching a dead event.
  ~SkinUnlockPopups() override { yolkrise::LiveEventService::Register(nullptr); }

  // Duck, robin and penguin, in this order.
  void UnlockThree() {
    // The three loops do just enough to complete each rule: 3 eggs, 10 blocks and 5 perfect
    // landings. Their order sets the order of the queue.
    for (int i = 0; i < 3; ++i) SkinUnlockProgressTracker::LayEgg();
    for (int i = 0; i < 10; ++i) SkinUnlockProgressTracker::DestroyBlock();
    for (int i = 0; i < 5; ++i) SkinUnlockProgressTracker::PerfectLanding();
  }
  void RunChain() {
    // The recording step stands behind the popup handler, so `chainWentOn` becomes true only when
    // the handler passes control on. The frames stepped afterwards give a popup time to open.
    vantrel::runtime::ChainHandlerRunner::Handle(
        *yolkrise::GameFlowManager::GameManager(),
        {std::make_shared<yolkrise::SkinUnlockPopupHandler>(),
         std::make_shared<yolkrise::testing::RecordingChainStep>(chainWentOn)});
    game.Step(40);
  }
  // The skin popup on screen; none when none is.
  SkinUnlockPopupController* Shown() {
    // A controller can exist without a popup or with a hidden one, so both are checked, the
    // pointer first.
    for (auto* popup : game.World().FindObjectsOfType<SkinUnlockPopupController>())
      if (popup->Popup() && popup->Popup()->IsShowing()) return popup;
    return nullptr;
  }
  // Returns text even when no popup is up, so a failed comparison prints a readable value and
  // nothing dereferences null.
  std::string ShownSkin() {
    SkinUnlockPopupController* popup = Shown();
    return popup ? popup->SkinID() : std::string("none");
  }

  GameSession game;
  bool started = false;
  // RunChain does not reset this, so once true it stays true for the rest of the test. Each test
  // gets a new fixture and starts at false.
  bool chainWentOn = false;
};

TEST_F(SkinUnlockPopups, TheEventSkinComesFirstThenTheOthersInUnlockOrderAfterEachOk) {
  ASSERT_TRUE(started);
  PenguinEvent event;
  // Registered before the chain runs, because the handler picks the event's skin first. By unlock
  // order alone the penguin would come after duck and robin.
  yolkrise::LiveEventService::Register(&event);
  UnlockThree();
  RunChain();
  // The fourth owned skin unlocks the owl on the way.
  for (const char* expected : {"player.penguin", "player.duck", "player.robin", "player.owl"}) {
    // Fatal on a mismatch, which also keeps the OK press below from using a null popup.
    ASSERT_EQ(ShownSkin(), expected);
    EXPECT_FALSE(chainWentOn);
    // OK closes this popup and brings up the next queued skin. The chain goes on only after the
    // last one, hence the check for false inside the loop.
    Shown()->OnOkButtonPressed();
    game.Step(40);
  }
  EXPECT_EQ(ShownSkin(), "none");
  EXPECT_TRUE(chainWentOn);
  EXPECT_TRUE(CurrentUnlockedSkinsFacade::IsQueueEmpty());
}

// The event's last skin won: its completion popup announces it, and the chain ends there;
// the other skins wait in the queue for the next chain.
struct CompletedPenguinEvent : PenguinEvent {
  bool CurrentEventHasAllSkinsUnlocked() const override { return true; }
};

TEST_F(SkinUnlockPopups, TheLastSkinOfTheCurrentEventBringsItsCompletionPopupAndTheOthersWait) {
  ASSERT_TRUE(started);
  CompletedPenguinEvent event;
  yolkrise::LiveEventService::Register(&event);
  UnlockThree();
  RunChain();
  EXPECT_EQ(ShownSkin(), "none") << "the event's last skin is announced by its completion popup";
  const auto popups = game.World().FindObjectsOfType<engine::ui::Popup>();
  EXPECT_TRUE(std::any_of(popups.begin(), popups.end(), [](engine::ui::Popup* popup) {
    // Matches the start of the object's name, so the check does not depend on what follows it.
    return popup->IsShowing() && popup->GetGameObject().Name().starts_with("LiveEventComplete");
  })) << "the completion popup is on screen";
  EXPECT_FALSE(chainWentOn);
  const auto queued = CurrentUnlockedSkinsFacade::SkinIDsForPopupDisplay().value_or(std::vector<std::string>{});
  // The penguin has left the queue, although no skin popup showed it. The rest keep their unlock
  // order.
  EXPECT_EQ(queued, (std::vector<std::string>{"player.duck", "player.robin", "player.owl"}));
}

TEST_F(SkinUnlockPopups, CloseDropsTheQueueAndEndsTheChainAndUseSelectsTheSkinForTheStore) {
  ASSERT_TRUE(started);
  UnlockThree();
  RunChain();
  ASSERT_EQ(ShownSkin(), "player.duck");
  // Unlike OK, Close gives up the skins still waiting as well, and the steps behind the handler do
  // not run.
  Shown()->OnCloseButtonPressed();
  game.Step(40);
  EXPECT_EQ(ShownSkin(), "none");
  EXPECT_TRUE(CurrentUnlockedSkinsFacade::IsQueueEmpty());
  EXPECT_FALSE(chainWentOn);

  // Close has emptied the queue, so the robin is queued again by hand for the second chain.
  CurrentUnlockedSkinsFacade::AddSkinToSkinIDsForPopupDisplay("player.robin");
  RunChain();
  ASSERT_EQ(ShownSkin(), "player.robin");
  Shown()->OnUseButonPressed();
  game.Step(40);
  // The store opened with the skin chosen and worn, and took the hand-over.
  EXPECT_EQ(CurrentUnlockedSkinsFacade::SelectedSkin(), "");
  EXPECT_EQ(yolkrise::SaveFileAccessor::CurrentPlayerSkinKey(), "player.robin");
  EXPECT_TRUE(CurrentUnlockedSkinsFacade::DidEquipSkinFromPopup());
  EXPECT_FALSE(chainWentOn);
}

TEST_F(SkinUnlockPopups, AQueuedSkinNoRuleRewardsIsDroppedLoggedAndTheNextShown) {
  ASSERT_TRUE(started);
  // Put in front of a valid key, so one run has to drop this entry and go on to the next. The duck
  // is not unlocked here: being queued is enough for its popup.
  CurrentUnlockedSkinsFacade::AddSkinToSkinIDsForPopupDisplay("player.remote_gone");
  CurrentUnlockedSkinsFacade::AddSkinToSkinIDsForPopupDisplay("player.duck");
  RunChain();
  EXPECT_EQ(ShownSkin(), "player.duck");
  EXPECT_TRUE(game.log.Contains("no rule rewards the queued skin 'player.remote_gone'"));
}

TEST_F(SkinUnlockPopups, APlayerWhoNeverFinishedALevelSeesNoPopupAndKeepsTheQueue) {
  ASSERT_TRUE(started);
  yolkrise::LevelProgressionService::SetTotalLevelsFinished(0);
  CurrentUnlockedSkinsFacade::AddSkinToSkinIDsForPopupDisplay("player.duck");
  RunChain();
  EXPECT_EQ(ShownSkin(), "none");
  // The chain stops here as well, and the queue is kept, so the skin can still be announced later.
  EXPECT_FALSE(chainWentOn);
  EXPECT_FALSE(CurrentUnlockedSkinsFacade::IsQueueEmpty());
}

TEST_F(SkinUnlockPopups, TheDrawnPopupShowsTheIconTheNameTheProgressTheRequirementAndTheUseButton) {
  ASSERT_TRUE(started);
  auto& render = game.World().AddSystem<engine::RenderSystem>(engine::HeadlessBackend::Create(1280, 720));
  // Completes the penguin's rule alone, so its popup is the one drawn, and its progress reads
  // "5/5".
  for (int i = 0; i < 5; ++i) SkinUnlockProgressTracker::PerfectLanding();
  RunChain();
  SkinUnlockPopupController* popup = Shown();
  ASSERT_NE(popup, nullptr);
  ASSERT_EQ(popup->SkinID(), "player.penguin");
  std::vector<std::string> texts;
  // Gathers the text components below the popup. Each expected string must equal one whole text,
  // not just a part of it.
  for (auto* text : popup->GetGameObject().GetComponentsInChildren<engine::ui::Text>()) texts.push_back(text->GetText());
  for (const char* expected : {"Penguin", "5/5", "Land perfectly 5 times", "Use", "OK"})
    EXPECT_NE(std::find(texts.begin(), texts.end(), expected), texts.end()) << expected;
  const auto path = std::filesystem::temp_directory_path() / "skin_unlock_popup.png";
  ASSERT_TRUE(render.SaveScreenshot(path));
  const auto image = yolkrise::testing::PngImage::Load(path);
  ASSERT_TRUE(image);
  // The penguin's icon is dark in the middle of the popup's upper half.
  const auto centre = image->At(640, 360 - 90);
  EXPECT_LT(centre.r, 90);
}

}  // namespace

namespace {

TEST(SecretSkinPopup, TheDrawnPopupShowsTheSecretSkinAndItsPlayButton) {
  GameSession game;
  ASSERT_TRUE(game.StepUntilScene("GameScene", 10.0));
  auto& render = game.World().AddSystem<engine::RenderSystem>(engine::HeadlessBackend::Create(1280, 720));
  yolkrise::PopupService::ShowPopupWithName("SecretSkin");
  game.Step(40);
  auto* popup = game.World().FindObjectOfType<yolkrise::SecretSkinPopupController>();
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(popup->Popup()->IsShowing());
  EXPECT_TRUE(render.SaveScreenshot(std::filesystem::temp_directory_path() / "secret_skin_popup.png"));
  // Pressing the button can destroy the popup along with its scene, which would leave the plain
  // pointer dangling. This reference gives null in that case, and the final check accepts either a
  // destroyed or a hidden popup.
  const engine::Ref<yolkrise::SecretSkinPopupController> shown(popup);
  popup->OnPlayNowButtonPressed();  // starts the daily challenge: its scene replaces this one
  game.Step(40);
  EXPECT_TRUE(!shown.Get() || !shown.Get()->Popup()->IsShowing());
}

}  // namespace
