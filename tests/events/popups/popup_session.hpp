#pragma once

// What the popup tests of the live events share: a running event on the stand-in backend's
// time, in the shipped harvest event's artwork, and pictures of a screen in both languages at
// two window sizes.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/config/shared_app_config.hpp"
#include "core/facades/popup_service.hpp"
#include "core/features/app_config_updated_event.hpp"
#include "engine/net/web_request_system.hpp"
#include "engine/render/headless_backend.hpp"
#include "engine/render/render_system.hpp"
#include "engine/time/local_clock.hpp"
#include "engine/time/wall_clock.hpp"
#include "gameplay/facades/live_event_service.hpp"
#include "tests/support/game_session.hpp"
#include "tests/support/scripted_ads.hpp"
#include "tests/support/stand_in_backend.hpp"
#include "tests/support/temp_dir.hpp"
#include "ui/localisation/localiser.hpp"

namespace yolkrise::testing::popups {

inline constexpr std::int64_t kServerNow = 1798761600;  // 2027-01-01 00:00 UTC
inline constexpr std::int64_t kDay = 86400;

/// One mission of an event's content.
inline std::string Mission(const std::string& id, int type, int requirement, int rewardType, const std::string& reward) {
  return R"({"MissionDetailConfig": {"Identifier": ")" + id + R"(", "MissionType": )" + std::to_string(type) +
         R"(, "MissionRequirement": )" + std::to_string(requirement) + R"(}, "RewardDetailConfig": {"RewardType": )" +
         std::to_string(rewardType) + R"(, "RewardValue": ")" + reward + R"("}})";
}

/// Hands the game the spring event: started `daysIn` days ago, ending `hoursLeft` hours from
/// now, with the missions given (joined mission texts).
inline std::function<void()> SpringEvent(std::int32_t id, std::int64_t daysIn, std::int64_t hoursLeft, std::string missions) {
  return [=] {
    LiveEventConfig config;
    config.ID = id;
    config.LoggingID = "spring";
    config.Name = "liveevent.spring.name";
    config.Enabled = true;
    config.StartDate = kServerNow - daysIn * kDay;
    config.EndDate = kServerNow + hoursLeft * 3600;
    config.AssetBundleType = 2;
    config.AssetBundle = "liveevent_harvest";
    config.Content = R"({"ThemeID": "LiveEventHarvest", "Missions": [)" + missions + "]}";
    SharedAppConfig::LocalConfig()->LiveEvents = {config};
    vantrel::features::AppConfigUpdatedEvent::NotifyObservers();
  };
}

/// The stand-in backend answering with the server time, and the scripted adverts.
class PopupSessionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetServerTime(kServerNow);
    m_backend.Start();
    m_backend.WriteSettings(m_data.Path());
  }
  void TearDown() override { m_backend.Release(); }

  /// The backend's clock, and the device's with it (UTC, no zone): a debug build takes its
  /// server time from the device clock, where a test that moved only the backend's clock
  /// would play on the machine's real date.
  void SetServerTime(std::int64_t unixSeconds) {
    m_backend.SetTime(unixSeconds);
    engine::WallClock::SetOverride(engine::WallClock::TimePoint{std::chrono::seconds{unixSeconds}});
    engine::LocalClock::SetUtcOffsetOverride(std::chrono::seconds{0});
  }

  /// Runs the game until the event is ready, its assets in, with the scripted adverts.
  void StartUntilEventRuns(GameSession& game) {
    ASSERT_TRUE(game.StepUntilScene("GameScene", 10.0));
    ASSERT_TRUE(game.StepUntilTransfersAnswer([] { return LiveEventService::IsActive() && LiveEventService::AssetsReady(); }, 600))
        << "the event never became ready";
    game.World().GetSystem<engine::WebRequestSystem>()->WaitForTransfers();
    vantrel::ads::AdsManager::RegisterOffers(&m_ads);
    vantrel::ads::AdsManager::Register(&m_ads);
  }

  TempDir m_data;
  StandInBackend m_backend;
  ScriptedAds m_ads;
};

/// One picture: `open` brings up what is to be seen, `close` puts it away again.
struct Shot {
  std::string name;
  std::function<void()> open;
  std::function<void()> close;
};

/// A shot of the popup of that name: shown by its name and given time to open, then hidden.
/// `before` runs ahead of each showing.
inline Shot PopupShot(GameSession& game, const std::string& name, std::function<void()> before = {}) {
  return {"popup_" + name,
          [&game, name, before] {
            if (before) before();
            ASSERT_TRUE(PopupService::ShowPopupWithName(name));
            game.StepSeconds(0.8);
          },
          [&game, name] {
            PopupService::HidePopupWithName(name, true);
            game.StepSeconds(0.5);
          }};
}

/// Draws the game headless at 1280 x 720 and 800 x 600, in English and Portuguese, each shot
/// kept as "<name>_<language>_<w>x<h>.png" in the "screens" folder beside the test run.
inline void TakePictures(GameSession& game, const std::vector<Shot>& shots) {
  const std::filesystem::path folder = std::filesystem::current_path() / "screens";
  std::filesystem::create_directories(folder);
  auto backend = engine::HeadlessBackend::Create(1280, 720);
  engine::HeadlessBackend* headless = backend.get();
  auto& render = game.World().AddSystem<engine::RenderSystem>(std::move(backend));
  for (const auto& [w, h] : {std::pair{1280, 720}, std::pair{800, 600}}) {
    ASSERT_TRUE(headless->Resize(w, h));
    for (const char* language : {"en", "pt-br"}) {
      Localiser::AddCurrentlyAvailableLanguages();
      Localiser::SetCurrentLanguage(language);
      ASSERT_EQ(Localiser::CurrentLanguage(), language);
      for (const Shot& shot : shots) {
        shot.open();
        EXPECT_TRUE(render.SaveScreenshot(folder / (shot.name + "_" + language + "_" + std::to_string(w) + "x" + std::to_string(h) + ".png")));
        shot.close();
      }
    }
  }
}

}  // namespace yolkrise::testing::popups
