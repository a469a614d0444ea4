// The game flow's menu, skin and notification handlers in the running game scene.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "core/facades/animated_coin_manager.hpp"
#include "core/facades/coin_utility.hpp"
#include "core/facades/popup_service.hpp"
#include "core/logging/log_utility.hpp"
#include "core/persistence/saved_record_reader.hpp"
#include "core/persistence/save_file_accessor.hpp"
#include "core/save/save_file.hpp"
#include "core/settings/settings_store_utility.hpp"
#include "core/skins/skin_unlock_rule.hpp"
#include "engine/log/log.hpp"
#include "engine/render/camera.hpp"
#include "engine/serialization/json_fields.hpp"
#include "gameplay/camera/render_camera_component.hpp"
#include "gameplay/facades/live_event_service.hpp"
#include "gameplay/facades/remote_notification_payload.hpp"
#include "gameplay/flow/game_flow_manager.hpp"
#include "gameplay/flow/game_mode_launcher.hpp"
#include "gameplay/flow/notification_rewards.hpp"
#include "gameplay/flow/player_skin_flow.hpp"
#include "gameplay/flow/i_game_ui.hpp"
#include "tests/support/coin_flight_wallet.hpp"
#include "tests/support/game_session.hpp"

namespace {

using yolkrise::GameFlowManager;
using yolkrise::GameModeLauncher;
using yolkrise::NotificationRewards;
using yolkrise::PlayerSkinFlow;
using yolkrise::testing::GameSession;

struct Popups : yolkrise::IPopupManager {
  void Init() override {}
  void Deinit() override {}
  // Records the request and returns null, as no popup object is made. Asking twice for one name
  // records it twice.
  engine::GameObject* ShowNamedPopup(const std::string& name, bool) override {
    shown.push_back(name);
    return nullptr;
  }
  // Every popup asked for counts as on screen.
  bool IsShownByName(const std::string& name) const override { return std::find(shown.begin(), shown.end(), name) != shown.end(); }
  std::vector<std::string> shown;
};

// An event that is running for as long as it is registered; no check here depends on its id.
struct RunningEvent : yolkrise::ILiveEventManager {
  bool IsActive() const override { return true; }
  bool NeedsAdsForChallenge() const override { return true; }
  std::optional<std::int32_t> CurrentEventID() const override { return 7; }
};

// The game on its title with a wallet and popups standing in for the economy and the UI.
class FlowModes : public ::testing::Test {
 protected:
  FlowModes() {
    started = game.StepUntilScene("GameScene", 10.0);
    // Over the start scene's popup and coin managers, which registered themselves at start-up.
    yolkrise::PopupService::Register(&popups);
    yolkrise::CoinUtility::Register(&wallet);
    // One wallet serves both services, so the coins granted and the coins queued for the flight
    // are read from the same object.
    yolkrise::AnimatedCoinManager::Register(&wallet);
  }
  ~FlowModes() override {
    // Clears the event that one test registers from a local variable; for the other tests it
    // changes nothing.
    yolkrise::LiveEventService::Register(nullptr);
    yolkrise::PopupService::Register(nullptr);
    yolkrise::AnimatedCoinManager::Register(nullptr);
    yolkrise::CoinUtility::Register(nullptr);
  }
  // The save file as the next start of the game reads it.
  yolkrise::SaveFile Saved() {
    // Gives pending work two frames, then reads through the persistence service and not the save
    // in memory, so a change that was never written is missed.
    game.Step(2);
    return yolkrise::PersistenceService::Load<yolkrise::SaveFile>("YOLKRISE_SAVE_FILE");
  }

  yolkrise::testing::CoinFlightWallet wallet;
  Popups popups;
  // Declared after the wallet and the popups, so the game is destroyed while both still exist.
  GameSession game;
  bool started = false;
};

TEST_F(FlowModes, NotificationCoinsAreGrantedOnlyInSaneAmounts) {
  ASSERT_TRUE(started);
  vantrel::runtime::LogUtility::SetLogEnabled(true);  // as in a development build
  struct Case {
    const char* reward;  // the payload's "CoinReward", null for none
    std::int32_t granted;
    int animated;  // coins queued for the coin flight, -1 for untouched
    bool logged;   // a warning says what was refused or cut
  };
  // One coin flies for every five granted: 50 gives 10 and 10000 gives 2000. Amounts above 10000
  // are cut to it with a warning, up to 1000000; from 1000001 on nothing is granted. The text has
  // to be a number as a whole, so "12 coins" is refused, as are values too large for 32 or even 64
  // bits. A missing or zero reward is normal and logs nothing.
  const std::vector<Case> cases = {
      {"50", 50, 10, false},
      {nullptr, 0, -1, false},
      {"0", 0, -1, false},
      {"-20", 0, -1, true},
      {"lots", 0, -1, true},
      {"12 coins", 0, -1, true},
      {"25000", 10000, 2000, true},
      {"1000000", 10000, 2000, true},
      {"1000001", 0, -1, true},
      {"5000000000", 0, -1, true},
      {"99999999999999999999999", 0, -1, true},
  };
  for (const Case& c : cases) {
    // A fresh capture for each case, so a warning from one is not counted for the next.
    engine::LogCapture log;
    wallet.coins = 0;
    // Starts at -1 because 0 could also mean that an empty flight was queued.
    wallet.animationQueue = -1;
    std::map<std::string, std::string> data;
    // A null reward leaves the key out of the payload altogether, which differs from sending an
    // empty text.
    if (c.reward) data["CoinReward"] = c.reward;
    yolkrise::SaveFileAccessor::SetCurrentLevelCheckpointIndex(1);  // a pending change
    NotificationRewards::HandleNotificationData(yolkrise::RemoteNotificationPayload::FromData(data));
    EXPECT_EQ(wallet.coins, c.granted) << (c.reward ? c.reward : "none");
    EXPECT_EQ(wallet.animationQueue, c.animated) << (c.reward ? c.reward : "none");
    EXPECT_EQ(log.CountAtLeast(engine::LogLevel::Warning) > 0, c.logged) << (c.reward ? c.reward : "none");
    // Pending save changes are written in every case.
    EXPECT_EQ(Saved().LevelProgressionData.CurrentLevelCheckpointIndex, 1);
    // Puts the saved index back to 0, so the 1 read in the next case can only have been written
    // while handling that notification.
    yolkrise::SaveFileAccessor::SetCurrentLevelCheckpointIndex(0);
    yolkrise::SaveFileAccessor::SaveChanges();
  }
}

TEST_F(FlowModes, AForcedLiveEventNotificationShowsTheRunningEventOrWaitsForIt) {
  ASSERT_TRUE(started);
  const auto forced = yolkrise::RemoteNotificationPayload::FromData({{"DidForcePlayLiveEvent", "1"}});
  NotificationRewards::HandleNotificationData(forced);
  EXPECT_TRUE(popups.shown.empty());  // no event runs: kept for its next display
  // The default is false, so this passes only if the request was really stored.
  EXPECT_TRUE(vantrel::SettingsStoreUtility::GetBool(yolkrise::LiveEventService::kForcePlayEventKey, false));
  RunningEvent event;
  yolkrise::LiveEventService::Register(&event);
  // With an event running, a payload that says "0" must still show nothing, even after the earlier
  // forced request.
  NotificationRewards::HandleNotificationData(yolkrise::RemoteNotificationPayload::FromData({{"DidForcePlayLiveEvent", "0"}}));
  EXPECT_TRUE(popups.shown.empty());
  NotificationRewards::HandleNotificationData(forced);
  EXPECT_EQ(popups.shown, std::vector<std::string>{"LiveEvent"});
}

// Costs 300 coins and counts how often it is unlocked, so a refused purchase can be told from a
// completed one.
struct StoreSkin : yolkrise::SkinUnlockRule {
  StoreSkin() { PurchaseCost = 300; }
  std::string PlayerSkinStoreItemKey() const override { return "player.chicken"; }
  void UnlockPlayerSkin(bool, bool, bool) override { ++unlocks; }
  int unlocks = 0;
};

TEST_F(FlowModes, ASkinIsBoughtOnlyWithEnoughCoinsAndTheWalletIsSaved) {
  ASSERT_TRUE(started);
  StoreSkin skin;
  // One coin short of the price: the purchase is refused, no coins are taken and nothing is
  // unlocked.
  wallet.coins = 299;
  EXPECT_FALSE(PlayerSkinFlow::TryPurchaseSkinWithCoins(skin));
  EXPECT_EQ(wallet.coins, 299);
  EXPECT_EQ(skin.unlocks, 0);
  // 450 less the price of 300 leaves 150, in the wallet and in the save file.
  wallet.coins = 450;
  EXPECT_TRUE(PlayerSkinFlow::TryPurchaseSkinWithCoins(skin));
  EXPECT_EQ(wallet.coins, 150);
  EXPECT_EQ(skin.unlocks, 1);
  EXPECT_EQ(Saved().CoinCount, 150);

  // Equipping writes the skin's store key in two places, as the current skin and as the most
  // recently equipped full unlock.
  PlayerSkinFlow::EquipSkinStoreItem(skin);
  const yolkrise::SaveFile saved = Saved();
  EXPECT_EQ(saved.SkinProgressionData.CurrentPlayerSkin, "player.chicken");
  EXPECT_EQ(saved.SkinProgressionData.RecentEquippedFullUnlockSkin, "player.chicken");
}

// The screens the flow swaps, recorded.
class RecordedScreens : public engine::Component, public yolkrise::IGameUI {
  ENGINE_COMPONENT("RecordedScreens")
 public:
  // Both ways of changing screens end here, so the test need not care whether the flow shows a
  // screen or swaps to it. Hiding one leaves the last shown type as it was.
  yolkrise::BaseUIController* ShowUI(yolkrise::UIType type) override {
    shown = type;
    return nullptr;
  }
  void HideUI(yolkrise::UIType) override {}
  bool SwapUI(yolkrise::UIType, yolkrise::UIType to) override {
    ShowUI(to);
    return true;
  }
  yolkrise::UIType shown = yolkrise::UIType::Unset;
};

TEST_F(FlowModes, MenuScreensCoverTheLevelAndRestTheMainCamera) {
  ASSERT_TRUE(started);
  auto& screens = game.World().CreateGameObject("Screens").AddComponent<RecordedScreens>();
  GameFlowManager::SetGameUI(&screens);
  // Looked up once before the first press and kept, since the presses switch its object off and
  // on.
  engine::Camera* camera = yolkrise::RenderCameraComponent::MainCamera();
  ASSERT_NE(camera, nullptr);
  engine::GameObject& cameraObject = camera->GetGameObject();
  struct Step {
    void (*press)();
    yolkrise::UIType shown;
    bool cameraOn;
  };
  // The order matters: each screen is opened and then closed again, so the next one opens from the
  // title with the camera back on.
  const std::vector<Step> steps = {
      {&GameModeLauncher::HandleLeaderboardButtonTapped, yolkrise::UIType::Leaderboard, false},
      {&GameModeLauncher::HandlerLeaderboardBackButtonTapped, yolkrise::UIType::Title, true},
      {&GameModeLauncher::HandleSkinButtonPressed, yolkrise::UIType::PlayerSkin, false},
      {&GameModeLauncher::HandleSkinUIClosed, yolkrise::UIType::Title, true},
  };
  for (const Step& step : steps) {
    step.press();
    EXPECT_EQ(screens.shown, step.shown);
    EXPECT_EQ(cameraObject.ActiveSelf(), step.cameraOn) << static_cast<int>(step.shown);
  }
}

}  // namespace
