// An event game as the application draws it headless, against the stand-in backend's clock:
// the harvest event's level theme on the ground and, on the heads-up display, the key counter
// of its first mission at "0/3", in both languages and at two window sizes (pictures kept in
// the temporary folder).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>

#include "core/config/shared_app_config.hpp"
#include "core/features/app_config_updated_event.hpp"
#include "engine/loop/world.hpp"
#include "core/facades/live_event_mission_service.hpp"
#include "gameplay/facades/live_event_service.hpp"
#include "gameplay/game_state/game_state_utility.hpp"
#include "gameplay/flow/game_flow_manager.hpp"
#include "gameplay/flow/game_mode_launcher.hpp"
#include "gameplay/themes/level_theme_service.hpp"
#include "tests/support/headless_game.hpp"
#include "tests/support/stand_in_backend.hpp"
#include "tests/support/temp_dir.hpp"
#include "ui/localisation/localiser.hpp"
#include "ui/screens/gameplay/event_progress_update_handler.hpp"

namespace {

constexpr std::int64_t kPictureServerNow = 1798761600;  // 2027-01-01 00:00 UTC

// The harvest event, its first mission the rescue of the robot with three keys.
void PictureConfigureHarvest() {
  yolkrise::LiveEventConfig config;
  config.ID = 11;
  config.LoggingID = "harvest";
  config.Name = "liveevent.harvest.name";
  config.Enabled = true;
  // The event began a day before the backend's time and ends 13 days after it, so it is running
  // for the whole test.
  config.StartDate = kPictureServerNow - 86400;
  config.EndDate = kPictureServerNow + 13 * 86400;
  config.AssetBundleType = 2;
  config.AssetBundle = "liveevent_harvest";
  // The requirement of 3 is the second half of the "0/3" expected on the display; changing it
  // means changing that text too. The ThemeID is compared with the key of the level theme further
  // down.
  config.Content = R"({"ThemeID": "LiveEventHarvest", "Missions": [
    {"MissionDetailConfig": {"Identifier": "1", "MissionType": 7, "MissionRequirement": 3},
     "RewardDetailConfig": {"RewardType": 2, "RewardValue": "player.robot"}}]})";
  // The list is replaced before the observers are told, so an observer that reads the
  // configuration finds the new event.
  yolkrise::SharedAppConfig::LocalConfig()->LiveEvents = {config};
  vantrel::features::AppConfigUpdatedEvent::NotifyObservers();
}

// Sets the drawing size as part of construction, so it is in place before the test steps a frame.
struct EventPictureGame : yolkrise::testing::HeadlessGame {
  EventPictureGame(int width, int height, const std::filesystem::path& data) : HeadlessGame(false, data) {
    DrawAt(width, height);
  }
};

// The parameter is width and height in pixels. The fixture holds nothing else: the test builds its
// backend, folder and game anew for each language.
class LiveEventPicture : public ::testing::TestWithParam<std::pair<int, int>> {};

TEST_P(LiveEventPicture, AnEventGameShowsTheEventsTilesAndTheKeyCounter) {
  const auto [width, height] = GetParam();
  for (const char* language : {"en", "pt-br"}) {
    SCOPED_TRACE(std::string(language) + " " + std::to_string(width));
    yolkrise::testing::StandInBackend backend;
    // The clock is set before the backend starts and the settings are written before the game is
    // built on that folder. The game is declared last, so it is destroyed before the folder and
    // the backend it uses.
    backend.SetTime(kPictureServerNow);
    backend.Start();
    const yolkrise::testing::TempDir data;
    backend.WriteSettings(data.Path());
    EventPictureGame game(width, height, data.Path());
    ASSERT_TRUE(game.ReachTitleWithAdverts());
    // The languages are made available before one of them is chosen, and the choice is made before
    // the event arrives.
    yolkrise::Localiser::AddCurrentlyAvailableLanguages();
    yolkrise::Localiser::SetCurrentLanguage(language);
    PictureConfigureHarvest();
    ASSERT_TRUE(game.StepUntil([] { return yolkrise::LiveEventService::IsActive(); }, 20.0)) << "the event never ran";

    // The wait that follows checks the player, the game type and that a theme exists before it
    // reads the theme's key; the order keeps it from reading through a null theme while the level
    // loads.
    yolkrise::GameModeLauncher::HandleEventChallengeStart(true);
    // The challenge's level loads; the first tap starts the run and brings the display up.
    ASSERT_TRUE(game.StepUntil([] { return yolkrise::GameFlowManager::Player() != nullptr &&
                                           yolkrise::CurrentGameType() == yolkrise::GameType::LiveEventChallenge &&
                                           yolkrise::LevelThemeService::GetCurrentTheme() &&
                                           yolkrise::LevelThemeService::GetCurrentTheme()->Key == "LiveEventHarvest"; },
                               20.0));
    game.StepSeconds(1.0);
    yolkrise::GameFlowManager::HandleStartButtonPressed(true);
    // Kept outside the condition, which captures it by reference and looks the handler up anew on
    // each call. Existing is not enough: it must also have a mission source and be active on the
    // display.
    yolkrise::EventProgressUpdateHandler* counter = nullptr;
    const auto counting = [&] {
      counter = game.World().FindObjectOfType<yolkrise::EventProgressUpdateHandler>();
      return counter && counter->Source() && counter->GetGameObject().ActiveInHierarchy();
    };
    // The result is kept and not asserted at once, so that a failure can first leave a picture and
    // the state of the game behind.
    const bool found = game.StepUntil(counting, 20.0);
    if (!found) {
      game.Screenshot(std::filesystem::temp_directory_path() / "yolkrise_live_event_debug.png");
      // Tells the possible causes apart: no handler, one without a source, or one that is not
      // active. A null handler is allowed, since each read of it is guarded.
      const auto* any = game.World().FindObjectOfType<yolkrise::EventProgressUpdateHandler>(true);
      ADD_FAILURE() << "handler " << (any != nullptr) << " source " << (any && any->Source()) << " active "
                    << (any && any->GetGameObject().ActiveInHierarchy()) << " type "
                    << static_cast<int>(yolkrise::CurrentGameType()) << " mission "
                    << yolkrise::LiveEventMissionService::CurrentActiveMission().has_value();
    }
    ASSERT_TRUE(found) << "no key counter in the event game";
    game.StepSeconds(1.0);
    // Looked up again because another second has been stepped, in which the object found before
    // could have been replaced.
    counter = game.World().FindObjectOfType<yolkrise::EventProgressUpdateHandler>();
    ASSERT_NE(counter, nullptr);
    // The number is drawn by a child object that has to be called "Count". Each link of the chain
    // is checked before the next is read through it.
    const auto* count = counter->GetGameObject().GetTransform().Find("Count");
    ASSERT_NE(count, nullptr);
    const auto* text = count->GetGameObject().GetComponent<yolkrise::BaseTextComponent>();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->Text(), "0/3");
    // Read again once the run has started, to see that the event's theme stayed after the wait
    // above first found it.
    const auto theme = yolkrise::LevelThemeService::GetCurrentTheme();
    ASSERT_NE(theme, nullptr);
    EXPECT_EQ(theme->Key, "LiveEventHarvest");
    // Language and size are part of the name, so the four pictures do not overwrite one another;
    // one of them is yolkrise_live_event_game_pt-br_800x600.png.
    const std::string name = "yolkrise_live_event_game_" + std::string(language) + "_" + std::to_string(width) + "x" +
                             std::to_string(height) + ".png";
    ASSERT_TRUE(game.Screenshot(std::filesystem::temp_directory_path() / name));
  }
}

// A wide and a narrower shape, 16:9 and 4:3. With two languages each, the test starts four games.
INSTANTIATE_TEST_SUITE_P(Sizes, LiveEventPicture, ::testing::Values(std::pair{1280, 720}, std::pair{800, 600}));

}  // namespace
