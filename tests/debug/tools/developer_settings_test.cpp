// The developer settings' controllers against the game's own services: the flights stand-in
// on this machine, the notification schedule file, the skin rules, the languages, the store.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/facades/app_info.hpp"
#include "core/settings/settings_store_utility.hpp"
#include "core/skins/skin_unlock_rule.hpp"
#include "core/skins/skin_unlock_rule_service.hpp"
#include "core/threading/global_dispatcher.hpp"
#include "debug/tools/settings/developer_settings_controllers.hpp"
#include "economy/timed/local_notification_service.hpp"
#include "engine/loop/world.hpp"
#include "engine/net/web_request_system.hpp"
#include "engine/platform/application_quit.hpp"
#include "engine/platform/quality_levels.hpp"
#include "engine/store/iap_plugin_stand_in.hpp"
#include "engine/threading/thread_pool.hpp"
#include "services/online/flights/flights_feature.hpp"
#include "tests/support/game_session.hpp"
#include "tests/support/persistent_sandbox.hpp"
#include "tests/support/routine_host.hpp"
#include "tests/support/stand_in_backend.hpp"
#include "ui/localisation/localisation_manager_component.hpp"

namespace {

using yolkrise::devtools::FlightCheatController;
using yolkrise::testing::StandInBackend;

// The flights feature over the stand-in backend, and the controller listening to its client.
class FlightCheatTest : public ::testing::Test {
 protected:
  // The order matters: the backend runs before its host is read, and the configuration and the
  // reply are in place before Init, which sends the first request. The controller is added only
  // once that request has been delivered, so the tests begin with no fetch of their own running.
  void SetUp() override {
    backend.Start();
    vantrel::AppInfo::SetUdid("device-7");
    web = &world.AddSystem<engine::WebRequestSystem>();
    auto& context = world.CreateGameObject("Context").AddComponent<yolkrise::testing::RoutineHost>();
    vantrel::threading::GlobalDispatcher::Init();
    feature.GetFlightData.Config = {backend.Host(), StandInBackend::kFlightsPath, "http"};
    feature.GetFlightData.HashKey = "udid";
    backend.SetFlightsReply("flight=7;;;\ndataType=Rules;;;dataValue=key=Lives;value=3;;;end\n", "hash-7");
    feature.Init(context);
    Deliver();  // the feature's own request at start-up
    controller = &world.CreateGameObject("Flights").AddComponent<FlightCheatController>();
    world.Step(1.0 / 60);
  }
  // The dispatcher is static and outlives the fixture, so it is reset to keep work queued here out
  // of the next test.
  void TearDown() override { vantrel::threading::GlobalDispatcher::Reset(); }
  // Carries a request through to its handlers without real waiting in the tests. The transfers
  // finish first, and a frame lets the web system hand over the results. Each round then waits for
  // the thread pool and runs what it queued for the main thread. The rounds repeat because a
  // queued action can start more pool work, whose result only the next round can deliver.
  void Deliver() {
    web->WaitForTransfers();
    world.Step(1.0 / 60);
    for (int round = 0; round < 4; ++round) {
      engine::ThreadPool::Shared().WaitIdle();
      vantrel::threading::GlobalDispatcher::RunQueue();
    }
  }
  // The defaults tell "nothing stored" from a stored value: -1 is no flight the tests use, and a
  // missing flag reads as off.
  static int StoredFlight() { return vantrel::SettingsStoreUtility::GetInt(FlightCheatController::kOverrideFlightKey, -1); }
  static bool StoredFlag() { return vantrel::SettingsStoreUtility::GetBool(FlightCheatController::kOverrideFlagKey, false); }

  // Declared first, so it is in place before the backend, world and feature are built and is
  // removed only after they are destroyed.
  yolkrise::testing::PersistentSandbox sandbox;
  StandInBackend backend;
  engine::World world;
  engine::WebRequestSystem* web = nullptr;
  vantrel::flights::FlightsFeature feature;
  FlightCheatController* controller = nullptr;
};

// Runs one controller through a fetch with the toggle off, one with it on, switching the toggle
// off, a refused flight, a late failure and a number that does not parse. The stored values carry
// over from step to step, so the order of the steps matters.
TEST_F(FlightCheatTest, AFetchedFlightIsKeptOnlyWithTheToggleOnAndAFailureIsToasted) {
  controller->FlightNumberInputField = "7";
  controller->OverrideFutureFlightsToggle = false;
  backend.SetFlightsReply("flight=7;;;\ndataType=Rules;;;dataValue=key=Lives;value=5;;;end\n", "hash-7b");
  controller->OnFetchButtonPressed();
  // Nothing has been delivered yet, so the fetch is still open here. Deliver is what completes it
  // and clears the flag.
  EXPECT_TRUE(controller->IsFetching);
  controller->OnFetchButtonPressed();  // a second press while one runs is ignored
  Deliver();
  EXPECT_FALSE(controller->IsFetching);
  EXPECT_EQ(controller->LastToast(), "Flight 7 fetched. Reloading scene...");
  EXPECT_EQ(StoredFlight(), -1) << "with the toggle off nothing is kept";
  EXPECT_FALSE(StoredFlag());

  controller->OverrideFutureFlightsToggle = true;
  backend.SetFlightsReply("flight=7;;;\ndataType=Rules;;;dataValue=key=Lives;value=4;;;end\n", "hash-8");
  controller->OnFetchButtonPressed();
  Deliver();
  EXPECT_EQ(StoredFlight(), 7);
  EXPECT_TRUE(StoredFlag());
  bool askedForSeven = false;
  // The backend keeps the earlier requests too, including the one from start-up, so only the last
  // is searched for the form field flight=7.
  const auto requests = backend.Requests();
  ASSERT_FALSE(requests.empty());
  for (const auto& [name, value] : requests.back().form) askedForSeven = askedForSeven || (name == "flight" && value == "7");
  EXPECT_TRUE(askedForSeven) << "the request names the flight";

  controller->OverrideFutureFlightsToggle = false;
  controller->OnToggleChangedValue();
  EXPECT_FALSE(StoredFlag()) << "switching the toggle off forgets the override";

  // The HTTP status is 200, so the failure comes from the body alone. The toast shows only the
  // message part: "Error::42::Bad flight;;;" becomes "Bad flight", without the 42.
  backend.Script(StandInBackend::kFlightsPath, {200, "Error::42::Bad flight;;;", false, false});
  controller->FlightNumberInputField = "9";
  controller->OnFetchButtonPressed();
  Deliver();
  EXPECT_EQ(controller->LastToast(), "Failed to fetch flight 9 with error: Bad flight");

  const std::string before = controller->LastToast();
  controller->OnFlightFetchFailed("late");  // no fetch running: nothing shows
  EXPECT_EQ(controller->LastToast(), before);
  controller->FlightNumberInputField = "seven";
  controller->OnFetchButtonPressed();
  EXPECT_FALSE(controller->IsFetching) << "a number that does not parse fetches nothing";
}

// Runs the controllers inside the real game, once its main scene is up. The constructor uses
// EXPECT because gtest's ASSERT macros return from the function, which a constructor does not
// allow.
class DeveloperSettingsInTheGame : public ::testing::Test {
 protected:
  DeveloperSettingsInTheGame() { EXPECT_TRUE(session.StepUntilScene("GameScene", 20.0)); }
  // Puts a controller on an object named after its type and runs one frame, so its start-up work
  // is done before the test reads or sets its fields. The world owns the component, and the
  // reference is good for as long as the session keeps it.
  template <class T>
  T& Add() {
    T& controller = session.World().CreateGameObject(std::string(T::kTypeName)).template AddComponent<T>();
    session.Step(1);
    return controller;
  }
  yolkrise::testing::GameSession session;
};

// Counts are compared with the number scheduled beforehand, as the game may have notifications of
// its own. The new one is looked up by its id for the same reason, not by its place in the list.
TEST_F(DeveloperSettingsInTheGame, ANotificationIsScheduledAndCancelledByIdAndBlankFieldsDoNothing) {
  auto& notifications = Add<yolkrise::devtools::LocalNotificationCheatController>();
  const auto scheduled = [] { return yolkrise::LocalNotificationService::ScheduledNotifications(); };
  const std::size_t before = scheduled().size();
  notifications.TitleInputField = "Come back";
  notifications.MessageInputField = "The bird misses you";
  notifications.IdInputField = "3";
  notifications.SecondsInputField = "60";
  // Every other field is filled in by now, so the blank intent alone is what stops the scheduling.
  notifications.IntentInputField = " ";
  notifications.OnSetLocalNotificationPushed();
  EXPECT_EQ(scheduled().size(), before) << "a blank intent schedules nothing";
  notifications.IntentInputField = "lapsed";
  // Taken just before the press, so the delay can be worked out from the fire time. The two-second
  // margin below covers the time the call takes and the cut to whole seconds.
  const auto now = std::chrono::system_clock::now();
  notifications.OnSetLocalNotificationPushed();
  const auto all = scheduled();
  const auto three = std::find_if(all.begin(), all.end(), [](const auto& n) { return n.Id == 3; });
  ASSERT_NE(three, all.end());
  EXPECT_EQ(three->Title, "Come back");
  EXPECT_EQ(three->Intent, "lapsed");
  const auto delay = std::chrono::duration_cast<std::chrono::seconds>(three->FireTime - now).count();
  EXPECT_NEAR(static_cast<double>(delay), 60.0, 2.0);

  // An empty id, a blank one and one that is not a number must each cancel nothing, so the count
  // stays one above where it began until the real id is given.
  for (const char* id : {"", "  ", "abc"}) {
    notifications.CancelIdInputField = id;
    notifications.OnCancelLocalNotificationPushed();
    EXPECT_EQ(scheduled().size(), before + 1) << "'" << id << "'";
  }
  notifications.CancelIdInputField = "3";
  notifications.OnCancelLocalNotificationPushed();
  EXPECT_EQ(scheduled().size(), before);
}

// Needs a complete rule to watch. Any already unlocked one will do, and if there is none the last
// rule is completed by giving it the progress it requires.
TEST_F(DeveloperSettingsInTheGame, UnlockAllUnlocksEveryIncompleteRuleAndLeavesCompleteOnesAlone) {
  const yolkrise::SkinUnlockRuleList* rules = yolkrise::SkinUnlockRuleService::Rules();
  ASSERT_NE(rules, nullptr);
  ASSERT_GE(rules->size(), 2u);
  auto& skins = Add<yolkrise::devtools::SkinUnlockingCheatController>();
  ASSERT_EQ(skins.RuleIds().size(), rules->size());
  EXPECT_EQ(skins.SelectedSkin, 0);
  std::shared_ptr<yolkrise::SkinUnlockRule> complete;
  for (const auto& rule : *rules)
    if (rule->IsUnlocked()) complete = rule;
  if (!complete) {
    complete = rules->back();
    complete->SetProgressValue(complete->RequiredProgress);
  }
  // The handler is added after the rule is complete, so the count rises only if unlocking
  // everything fires the event for that rule a second time.
  int unlockedAgain = 0;
  const auto count = [&](yolkrise::SkinUnlockRule&, bool, bool) { ++unlockedAgain; };
  complete->Unlocked().Add(count);
  skins.OnUnlockSkinsAllTapped();
  for (const auto& rule : *rules) EXPECT_TRUE(rule->IsUnlocked()) << rule->RuleID();
  EXPECT_EQ(unlockedAgain, 0) << "a complete rule is not unlocked again";
  // The handler holds a reference to a local of this test, while the rule is shared and lives on,
  // so it has to go before the test returns.
  complete->Unlocked().RemoveAll();
}

TEST_F(DeveloperSettingsInTheGame, TheLanguageListOpensOnTheCurrentLanguageAndApplyQuits) {
  auto* manager = session.World().FindObjectOfType<yolkrise::LocalisationManagerComponent>(true);
  ASSERT_NE(manager, nullptr);
  const auto languages = manager->AllLanguages();
  ASSERT_GE(languages.size(), 2u);
  // The second language is chosen before the controller exists. A controller that simply opened on
  // the first entry would show 0 and fail the check.
  manager->SetCurrentLanguage(languages[1].LanguageCode);
  auto& language = Add<yolkrise::devtools::LocalizationCheatController>();
  ASSERT_EQ(language.SelectedLanguage, 1) << "the current language, wherever it is in the list";
  EXPECT_EQ(language.LanguageEntries()[1], languages[1].DisplayName + " - " + languages[1].LanguageCode);
  language.SelectedLanguage = 0;
  // Applying only asks for the quit, so the test carries on and can read both the new language and
  // the request.
  language.HandleApplyButton();
  EXPECT_EQ(manager->CurrentLanguage(), languages[0].LanguageCode);
  EXPECT_TRUE(engine::ApplicationQuit::IsRequested());
}

TEST_F(DeveloperSettingsInTheGame, HardwareFactsShowAndTheResetReachesTheStore) {
  auto& device = Add<yolkrise::devtools::ExperitmentalCheatController>();
  // The figures depend on the machine, so only the fixed text around them is checked: "RAM: " at
  // the front and the three characters " MB" at the end.
  EXPECT_EQ(device.RamText().rfind("RAM: ", 0), 0u);
  EXPECT_EQ(device.RamText().substr(device.RamText().size() - 3), " MB");
  EXPECT_EQ(device.CpuText().rfind("CPU: ", 0), 0u);
  EXPECT_EQ(device.DeviceYearClassText().rfind("Device Year Class: ", 0), 0u);

  const auto plugin = engine::store::IapPluginStandIn::Installed();
  ASSERT_NE(plugin, nullptr);
  engine::store::Store& store = plugin->GetStore();
  store.SetScriptedAnswer(engine::store::Store::Answer::Buy);
  store.Buy("com.vantrel.yolkriseandroid.noads.p3");  // the shipped configuration's remove-adverts product
  session.Step(10);
  // The reset is only worth checking if something is owned first, so an empty list ends the test
  // here.
  ASSERT_FALSE(store.OwnedProducts().empty());
  device.OnResetIAPButtonPressed();
  EXPECT_TRUE(store.OwnedProducts().empty());
}

// The graphics quality switch between its two named levels of the platform's list.
TEST(QualityCheat, TheToggleSwitchesBetweenTheTwoNamedLevelsAndNamesNotListedChangeNothing) {
  engine::World world;
  auto& cheat = world.CreateGameObject("Quality").AddComponent<yolkrise::devtools::SetQualityCheatOnClick>();
  world.Step(1.0 / 60);
  // "Medium" is the upper of the two levels the switch moves between, even though the platform's
  // list also has a "High".
  EXPECT_EQ(engine::QualityLevels::CurrentName(), "Medium");
  EXPECT_TRUE(cheat.Toggle) << "on while the high level is in use";

  cheat.Toggle = false;
  cheat.OnToggleChanged();
  EXPECT_EQ(engine::QualityLevels::CurrentName(), "Very Low");
  EXPECT_TRUE(engine::QualityLevels::AppliedExpensiveChanges());
  cheat.Toggle = true;
  cheat.OnToggleChanged();
  EXPECT_EQ(engine::QualityLevels::CurrentName(), "Medium");

  // Only the lower level's name is changed, and SetHD(false) asks for that one. As the name is not
  // in the list, the level in use stays.
  cheat.SdQualityName = "Potato";
  cheat.SetHD(false);
  EXPECT_EQ(engine::QualityLevels::CurrentName(), "Medium") << "no level of that name";
  cheat.SetQualityLevel(3);
  EXPECT_EQ(engine::QualityLevels::CurrentName(), "High");
  // Both indices fall outside the list. "High" is neither of the switch's two levels, so falling
  // back to one of them would show up here.
  for (const int outside : {-1, 6}) {
    cheat.SetQualityLevel(outside);
    EXPECT_EQ(engine::QualityLevels::CurrentName(), "High") << outside;
  }
}

}  // namespace
