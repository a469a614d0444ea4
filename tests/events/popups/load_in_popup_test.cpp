// The live event's load-in greeting in the whole game: the start scene and a running event on
// the stand-in backend's time. Once per event after a finished level, remembered across
// launches until a start in the event's last day; its buddies as many as the event has; its
// play leading on to the buddy-rescue popup; and pictures of it and of the free-game dialogue
// in both languages at two window sizes.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "core/config/shared_app_config.hpp"
#include "core/facades/load_in_popup_utility.hpp"
#include "core/facades/popup_service.hpp"
#include "core/features/app_config_updated_event.hpp"
#include "core/startup/game_context.hpp"
#include "engine/net/web_request_system.hpp"
#include "engine/render/headless_backend.hpp"
#include "engine/render/render_system.hpp"
#include "engine/ui/text.hpp"
#include "events/popups/buddy_rescue_popup.hpp"
#include "events/popups/live_event_free_game.hpp"
#include "events/popups/load_in_popup.hpp"
#include "gameplay/facades/live_event_service.hpp"
#include "gameplay/flow/post_game_chain_steps.hpp"
#include "gameplay/levels/level_progression_service.hpp"
#include "tests/support/game_session.hpp"
#include "tests/support/stand_in_backend.hpp"
#include "tests/support/temp_dir.hpp"
#include "ui/chains/title_popup_steps.hpp"
#include "ui/localisation/localiser.hpp"

namespace {

using yolkrise::LiveEventService;
using yolkrise::LoadInPopupController;
using yolkrise::LoadInPopupUtility;
using yolkrise::testing::GameSession;

constexpr std::int64_t kLoadInServerNow = 1798761600;  // 2027-01-01 00:00 UTC
constexpr std::int64_t kLoadInDay = 86400;

// A running event with the first `skins` of three buddies, started two days ago and ending
// `hoursLeft` hours from now.
std::function<void()> LoadInEvent(int skins, std::int64_t hoursLeft = 24 * 10, std::int32_t id = 11) {
  return [skins, hoursLeft, id] {
    yolkrise::LiveEventConfig config;
    config.ID = id;
    config.LoggingID = "spring";
    config.Name = "liveevent.spring.name";
    config.Enabled = true;
    config.StartDate = kLoadInServerNow - 2 * kLoadInDay;
    config.EndDate = kLoadInServerNow + hoursLeft * 3600;
    config.AssetBundleType = 2;
    config.AssetBundle = "liveevent_harvest";
    const char* rules[] = {"player.robot", "player.penguin", "player.duck"};
    std::string missions = R"({"MissionDetailConfig": {"Identifier": "1", "MissionType": 1, "MissionRequirement": 5},
                               "RewardDetailConfig": {"RewardType": 1, "RewardValue": "250"}})";
    for (int i = 0; i < skins; ++i)
      missions += R"(, {"MissionDetailConfig": {"Identifier": ")" + std::to_string(i + 2) +
                  R"(", "MissionType": 1, "MissionRequirement": 10}, "RewardDetailConfig": {"RewardType": 2, "RewardValue": ")" +
                  rules[i] + R"("}})";
    config.Content = R"({"ThemeID": "LiveEventHarvest", "Missions": [)" + missions + "]}";
    yolkrise::SharedAppConfig::LocalConfig()->LiveEvents = {config};
    vantrel::features::AppConfigUpdatedEvent::NotifyObservers();
  };
}

class LoadInPopupInGame : public ::testing::Test {
 protected:
  void SetUp() override {
    m_backend.SetTime(kLoadInServerNow);
    m_backend.Start();
    m_backend.WriteSettings(m_data.Path());
  }
  void TearDown() override { m_backend.Release(); }
  static void StartUntilEventRuns(GameSession& game) {
    ASSERT_TRUE(game.StepUntilScene("GameScene", 10.0));
    ASSERT_TRUE(game.StepUntilTransfersAnswer([] { return LiveEventService::IsActive() && LiveEventService::AssetsReady(); }, 600))
        << "the event never became ready";
    game.World().GetSystem<engine::WebRequestSystem>()->WaitForTransfers();
  }
  // The chain's load-in step, as installed, run to its end; the popup it showed, if any.
  static LoadInPopupController* RunLoadInStep(GameSession& game) {
    auto steps = yolkrise::PostGameChainSteps::Create(false);
    auto step = std::dynamic_pointer_cast<yolkrise::LoadInPopupStep>(steps[static_cast<std::size_t>(yolkrise::PostGameStep::LoadInPopupStep)]);
    EXPECT_NE(step, nullptr);
    if (!step) return nullptr;
    bool finished = false;
    step->SetOnFinish([&](vantrel::runtime::IChainHandler&) { finished = true; });
    yolkrise::GameContext::StaticStartRoutine(vantrel::runtime::HandleChainStep(step));
    EXPECT_TRUE(game.StepUntil([&] { return finished; }, 1.0));
    game.StepSeconds(0.8);
    return game.World().FindObjectOfType<LoadInPopupController>();
  }

  yolkrise::testing::TempDir m_data;
  yolkrise::testing::StandInBackend m_backend;
};

TEST_F(LoadInPopupInGame, ShownOncePerEventAfterAFinishedLevelAndGreetedAgainAfterAStartInTheLastDay) {
  {
    GameSession game(LoadInEvent(3), m_data.Path());
    StartUntilEventRuns(game);
    EXPECT_FALSE(LoadInPopupUtility::DidShowLoadInPopup());
    yolkrise::LevelProgressionService::SetTotalLevelsFinished(0);
    EXPECT_EQ(RunLoadInStep(game), nullptr) << "nothing before a finished level";

    yolkrise::LevelProgressionService::SetTotalLevelsFinished(1);
    LoadInPopupController* popup = RunLoadInStep(game);
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(LoadInPopupUtility::DidShowLoadInPopupForCurrentSesion());
    EXPECT_TRUE(yolkrise::LiveEventFreeGameOfferUtility::LoadInPopupOnScreen()) << "other offers hold back";
    EXPECT_EQ(popup->ShownSkinCount(), 3);
    std::vector<std::string> shown;
    for (auto* text : popup->GetGameObject().GetComponentsInChildren<engine::ui::Text>()) shown.push_back(text->GetText());
    EXPECT_NE(std::find(shown.begin(), shown.end(), "Spring Fling"), shown.end());

    // Its play leads on to the buddy-rescue popup, by name, and the greeting goes.
    popup->OnPlayButtonPressed();
    game.StepSeconds(1.0);
    EXPECT_TRUE(LiveEventService::DidDisplayEventChallengePopup());
    EXPECT_NE(game.World().FindObjectOfType<yolkrise::LiveEventBuddyRescuePopupController>(), nullptr);
    EXPECT_EQ(game.World().FindObjectOfType<LoadInPopupController>(), nullptr);
    EXPECT_FALSE(yolkrise::LiveEventFreeGameOfferUtility::LoadInPopupOnScreen());
    EXPECT_EQ(RunLoadInStep(game), nullptr) << "once per event";
  }
  {
    // The next launch remembers it.
    GameSession again(LoadInEvent(3), m_data.Path());
    StartUntilEventRuns(again);
    yolkrise::LevelProgressionService::SetTotalLevelsFinished(1);
    EXPECT_TRUE(LoadInPopupUtility::DidShowLoadInPopup());
    EXPECT_FALSE(LoadInPopupUtility::DidShowLoadInPopupForCurrentSesion());
    EXPECT_EQ(RunLoadInStep(again), nullptr);
  }
  {
    // Another event is greeted, whatever the flag of the last one says.
    GameSession other(LoadInEvent(3, 240, 12), m_data.Path());
    StartUntilEventRuns(other);
    yolkrise::LevelProgressionService::SetTotalLevelsFinished(1);
    EXPECT_FALSE(LoadInPopupUtility::DidShowLoadInPopup());
    EXPECT_NE(RunLoadInStep(other), nullptr);
  }
}

TEST_F(LoadInPopupInGame, AnEventWithFewerBuddiesShowsOnlyThoseAndALastDayStartForgetsTheGreeting) {
  struct Case {
    int skins;
    std::int64_t hoursLeft;
    int shown;
  };
  const Case cases[] = {{1, 240, 1}, {2, 240, 2}, {3, 12, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.skins) + " buddies, " + std::to_string(c.hoursLeft) + " hours left");
    const yolkrise::testing::TempDir data;
    m_backend.WriteSettings(data.Path());
    GameSession game(LoadInEvent(c.skins, c.hoursLeft), data.Path());
    StartUntilEventRuns(game);
    yolkrise::LevelProgressionService::SetTotalLevelsFinished(4);
    ASSERT_TRUE(yolkrise::PopupService::ShowPopupWithName(LoadInPopupController::kPopupName));
    game.StepSeconds(0.8);
    LoadInPopupController* popup = game.World().FindObjectOfType<LoadInPopupController>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->ShownSkinCount(), c.shown);
    popup->OnCloseButtonPressed();
    game.StepSeconds(1.0);
    EXPECT_TRUE(LoadInPopupUtility::DidShowLoadInPopup()) << "stored when it opened";
  }
  // A start in the event's last day forgets the greeting, which may then come once more.
  {
    GameSession game(LoadInEvent(3, 240), m_data.Path());
    StartUntilEventRuns(game);
    ASSERT_TRUE(yolkrise::PopupService::ShowPopupWithName(LoadInPopupController::kPopupName));
    game.StepSeconds(0.8);
    EXPECT_TRUE(LoadInPopupUtility::DidShowLoadInPopup());
  }
  GameSession lastDay(LoadInEvent(3, 12), m_data.Path());
  StartUntilEventRuns(lastDay);
  EXPECT_FALSE(LoadInPopupUtility::DidShowLoadInPopup());
}

TEST_F(LoadInPopupInGame, PicturesOfTheGreetingAndTheFreeGameDialogue) {
  GameSession game(LoadInEvent(3), m_data.Path());
  StartUntilEventRuns(game);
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
      for (const char* name : {LoadInPopupController::kPopupName, yolkrise::LiveEventFreeGameOfferUtility::kPopupName}) {
        ASSERT_TRUE(yolkrise::PopupService::ShowPopupWithName(name));
        game.StepSeconds(0.8);
        const std::string file = std::string("popup_") + name + "_" + language + "_" + std::to_string(w) + "x" + std::to_string(h) + ".png";
        EXPECT_TRUE(render.SaveScreenshot(folder / file));
        yolkrise::PopupService::HidePopupWithName(name, true);
        game.StepSeconds(0.5);
      }
    }
  }
}

}  // namespace
