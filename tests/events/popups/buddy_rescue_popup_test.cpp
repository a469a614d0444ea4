// The buddy-rescue popup in the whole game: a running event of a coin mission and three
// buddies (the second freed by keys), played part-way on the stand-in backend's time, then the
// popup opened by name: each buddy's cage, status and progress, wearing a freed one, bound
// indexes outside the list, and pictures in both languages at two window sizes.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/config/shared_app_config.hpp"
#include "core/facades/current_unlocked_skins_facade.hpp"
#include "core/facades/live_event_mission_service.hpp"
#include "core/facades/popup_service.hpp"
#include "core/features/app_config_updated_event.hpp"
#include "core/skins/skin_unlock_rule.hpp"
#include "core/skins/skin_unlock_rule_service.hpp"
#include "engine/net/web_request_system.hpp"
#include "engine/render/headless_backend.hpp"
#include "engine/render/render_system.hpp"
#include "events/popups/buddy_rescue_popup.hpp"
#include "gameplay/facades/live_event_service.hpp"
#include "tests/support/game_session.hpp"
#include "tests/support/stand_in_backend.hpp"
#include "tests/support/temp_dir.hpp"
#include "ui/localisation/localiser.hpp"

namespace {

using yolkrise::LiveEventBuddyRescuePopupController;
using yolkrise::LiveEventMissionService;
using yolkrise::LiveEventService;
using yolkrise::testing::GameSession;

constexpr std::int64_t kRescueServerNow = 1798761600;  // 2027-01-01 00:00 UTC
constexpr std::int64_t kRescueDay = 86400;

void RescueConfigureEvent() {
  yolkrise::LiveEventConfig config;
  config.ID = 13;
  config.LoggingID = "spring";
  config.Name = "liveevent.spring.name";
  config.Enabled = true;
  config.StartDate = kRescueServerNow - 2 * kRescueDay;
  config.EndDate = kRescueServerNow + 12 * kRescueDay;
  config.AssetBundleType = 2;
  config.AssetBundle = "liveevent_harvest";
  config.Content = R"({"ThemeID": "LiveEventHarvest", "Missions": [
    {"MissionDetailConfig": {"Identifier": "1", "MissionType": 1, "MissionRequirement": 5},
     "RewardDetailConfig": {"RewardType": 1, "RewardValue": "250"}},
    {"MissionDetailConfig": {"Identifier": "2", "MissionType": 1, "MissionRequirement": 5},
     "RewardDetailConfig": {"RewardType": 2, "RewardValue": "player.robot"}},
    {"MissionDetailConfig": {"Identifier": "3", "MissionType": 7, "MissionRequirement": 10},
     "RewardDetailConfig": {"RewardType": 2, "RewardValue": "player.penguin"}},
    {"MissionDetailConfig": {"Identifier": "4", "MissionType": 1, "MissionRequirement": 10},
     "RewardDetailConfig": {"RewardType": 2, "RewardValue": "player.duck"}}]})";
  yolkrise::SharedAppConfig::LocalConfig()->LiveEvents = {config};
  vantrel::features::AppConfigUpdatedEvent::NotifyObservers();
}

class BuddyRescuePopupInGame : public ::testing::Test {
 protected:
  void SetUp() override {
    m_backend.SetTime(kRescueServerNow);
    m_backend.Start();
    m_backend.WriteSettings(m_data.Path());
  }
  void TearDown() override { m_backend.Release(); }
  static void StartPlayedPartWay(GameSession& game) {
    ASSERT_TRUE(game.StepUntilScene("GameScene", 10.0));
    ASSERT_TRUE(game.StepUntilTransfersAnswer([] { return LiveEventService::IsActive() && LiveEventService::AssetsReady(); }, 600));
    game.World().GetSystem<engine::WebRequestSystem>()->WaitForTransfers();
    for (int game_ = 0; game_ < 2; ++game_) {
      LiveEventMissionService::OnLiveEventGameStarted();
      for (int egg = 0; egg < 5; ++egg) LiveEventMissionService::OnPlayerLayEgg();
      LiveEventMissionService::OnPlayerFinishedEventGame();
    }
    if (auto robot = yolkrise::SkinUnlockRuleService::FindRuleWithID("player.robot"); robot && !robot->IsUnlocked())
      robot->UnlockPlayerSkin(false, false, true);
    LiveEventMissionService::OnLiveEventGameStarted();
    for (int key = 0; key < 3; ++key) LiveEventMissionService::OnPlayerCollectedLiveEventBuddyRescueKey();
    LiveEventMissionService::OnPlayerFinishedEventGame();
  }
  static LiveEventBuddyRescuePopupController* Open(GameSession& game) {
    if (!yolkrise::PopupService::ShowPopupWithName(LiveEventBuddyRescuePopupController::kPopupName)) return nullptr;
    LiveEventBuddyRescuePopupController* popup = nullptr;
    game.StepUntil([&] {
      popup = game.World().FindObjectOfType<LiveEventBuddyRescuePopupController>();
      return popup && popup->IsSetUp();
    }, 5.0);
    game.StepSeconds(0.6);
    return popup;
  }

  yolkrise::testing::TempDir m_data;
  yolkrise::testing::StandInBackend m_backend;
};

TEST_F(BuddyRescuePopupInGame, EachBuddyShowsItsCageStatusAndProgressAndAFreedOneCanBeWorn) {
  GameSession game(RescueConfigureEvent, m_data.Path());
  StartPlayedPartWay(game);
  LiveEventBuddyRescuePopupController* popup = Open(game);
  ASSERT_NE(popup, nullptr);
  ASSERT_TRUE(popup->IsSetUp());
  struct Expected {
    bool cage, use, slider;
    const char* status;  // none: hidden
  };
  const Expected expected[] = {
      {false, true, false, nullptr},
      {true, false, true, "<sprite=14>  3/10"},
      {true, false, false, "Free buddy 2 first"},
  };
  for (std::size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    const yolkrise::LiveEventBuddyRescuePopupItem* item = popup->Item(i);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->CageShown(), expected[i].cage);
    EXPECT_EQ(item->UseShown(), expected[i].use);
    EXPECT_EQ(item->SliderShown(), expected[i].slider);
    if (expected[i].status) {
      ASSERT_NE(item->StatusText(), nullptr);
      EXPECT_EQ(item->StatusText()->Target()->GetText(), expected[i].status);
    }
  }
  EXPECT_TRUE(popup->Item(1)->SliderTextShown()) << "the shipped settings show the key count under the slider";

  // Indexes the editor might bind outside the list do nothing.
  for (int bad : {-1, 3, 7}) popup->OnUseButonPressed(bad);
  EXPECT_FALSE(yolkrise::CurrentUnlockedSkinsFacade::DidEquipSkinFromPopup());
  popup->OnUseButonPressed(0);
  EXPECT_TRUE(yolkrise::CurrentUnlockedSkinsFacade::DidEquipSkinFromPopup());
  EXPECT_EQ(yolkrise::CurrentUnlockedSkinsFacade::SelectedSkin().value_or(""), "player.robot");
  game.StepSeconds(1.0);
  EXPECT_EQ(game.World().FindObjectOfType<LiveEventBuddyRescuePopupController>(), nullptr) << "closed for the skin screen";
}

TEST_F(BuddyRescuePopupInGame, PicturesInBothLanguagesAtTwoSizes) {
  GameSession game(RescueConfigureEvent, m_data.Path());
  StartPlayedPartWay(game);
  const std::filesystem::path folder = std::filesystem::current_path() / "screens";
  std::filesystem::create_directories(folder);
  auto backend = engine::HeadlessBackend::Create(1280, 720);
  engine::HeadlessBackend* headless = backend.get();
  auto& render = game.World().AddSystem<engine::RenderSystem>(std::move(backend));
  for (const auto& [w, h] : {std::pair{1280, 720}, std::pair{800, 600}}) {
    ASSERT_TRUE(headless->Resize(w, h));
    for (const char* language : {"en", "pt-br"}) {
      yolkrise::Localiser::AddCurrentlyAvailableLanguages();
      yolkrise::Localiser::SetCurrentLanguage(language);
      LiveEventBuddyRescuePopupController* popup = Open(game);
      ASSERT_NE(popup, nullptr);
      const std::string file = std::string("popup_LiveEventBuddyRescue_") + language + "_" + std::to_string(w) + "x" + std::to_string(h) + ".png";
      EXPECT_TRUE(render.SaveScreenshot(folder / file));
      popup->OnCloseButtonTapped();
      game.StepSeconds(1.0);
    }
  }
}

}  // namespace
