/*
 * Checks how the analytics record is created, filled from older settings keys, repaired and saved.
 * Most tests start the persistence service first and then an adapter component, which makes the
 * record available to the utility class. A version change message then triggers the move of the
 * older values, and the result is read back from storage after a few frames. The last two tests
 * cover the real game's start-up and the order of components in its start scene.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>
#include <vector>

#include "core/persistence/saved_record_reader.hpp"
#include "core/settings/prefs_wrapper.hpp"
#include "core/version/app_version_changed_message.hpp"
#include "engine/io/file_io.hpp"
#include "engine/log/log.hpp"
#include "gameplay/facades/analytics_game_data_service.hpp"
#include "services/monetisation/analytics/analytics_persistence_manager_adapter_component.hpp"
#include "services/monetisation/analytics/analytics_persistence_utility.hpp"
#include "tests/core/persistence/persistence_fixture.hpp"
#include "tests/support/game_session.hpp"

namespace {

using vantrel::runtime::AppVersionChangedMessage;
using vantrel::runtime::PrefsWrapper;
using yolkrise::AnalyticsPersistenceFile;
using yolkrise::AnalyticsPersistenceManagerAdapterComponent;
using yolkrise::AnalyticsPersistenceUtility;
using yolkrise::PersistenceService;

// These keys must match the ones SetLegacyValues writes, as the test checks for each whether it
// was removed.
constexpr const char* kLegacyKeys[] = {"LastKnownApplicationVersionNumber", "GameCount", "sessionCount",
                                       "is_first_launch", "logAppQuit", "logAppQuitSessionTime"};

class AnalyticsPersistenceTest : public yolkrise::testing::PersistenceFixture {
 protected:
  // The service has to be running before the adapter is initialised, since the adapter's record
  // comes from it. Initialisation is a routine, so it is handed to StartRoutine rather than just
  // called.
  AnalyticsPersistenceManagerAdapterComponent& StartAdapter() {
    StartAndSettle();
    auto& adapter = world->CreateGameObject("AnalyticsPersistence").AddComponent<AnalyticsPersistenceManagerAdapterComponent>();
    adapter.StartRoutine(adapter.InitialiseComponent());
    return adapter;
  }
  // The values differ from the record's defaults, so a moved value can be told from one that was
  // left alone.
  void SetLegacyValues() {
    engine::SettingsStore& store = sandbox.Settings();
    store.SetString("LastKnownApplicationVersionNumber", "1.0.0.3");
    store.SetInt("GameCount", 41);
    store.SetInt("sessionCount", 12);
    store.SetInt("is_first_launch", 0);
    store.SetInt("logAppQuit", 1);
    store.SetFloat("logAppQuitSessionTime", 3.5f);
  }
  // Steps two frames so that a pending save can finish, then loads the record. The fallback has
  // its flags set and its numbers at -1, so a missing record is not mistaken for one holding
  // defaults.
  AnalyticsPersistenceFile Stored() {
    Step(2);
    return PersistenceService::Load<AnalyticsPersistenceFile>("ANALYTICS_PERSISTENCE_FILE", AnalyticsPersistenceFile{true, true, -1, -1, -1});
  }
};

TEST_F(AnalyticsPersistenceTest, AnUpdateFromAnEarlyVersionMovesTheLegacyValuesAndOnlyThen) {
  struct Case {
    const char* previous;
    bool firstLaunchFlagged;
    bool moved;
  };
  const Case cases[] = {{"1.0.0.3", true, true}, {"1.0.0.5", true, false}, {"1.0.0.10", false, false}, {"1.2", false, false}, {"", false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.previous);
    StartAdapter();
    SetLegacyValues();
    // The legacy values must be in place before this message, because the move happens in answer
    // to it.
    AppVersionChangedMessage::NotifyObservers("1.1.0.0", c.previous);
    const AnalyticsPersistenceFile stored = Stored();
    EXPECT_EQ(stored.IsFirstLaunchFlagged, c.firstLaunchFlagged);
    EXPECT_EQ(stored.GameCount, c.moved ? 41 : 0);
    EXPECT_EQ(stored.SessionCount, c.moved ? 12 : 0);
    EXPECT_EQ(stored.IsForceQuitFlagged, c.moved);
    EXPECT_FLOAT_EQ(stored.ForceQuitSessionTime, c.moved ? 3.5f : 0.0f);
    // A move deletes the old keys; without one, all of them stay.
    for (const char* key : kLegacyKeys) EXPECT_EQ(PrefsWrapper::HasKey(key), !c.moved) << key;
    // Clears settings and files, or the next case would find the keys or the record of this one.
    sandbox.Settings().DeleteAll();
    std::filesystem::remove_all(Folder());
  }
}

TEST_F(AnalyticsPersistenceTest, LegacyValuesOfTheWrongKindReadAsDefaults) {
  StartAdapter();
  engine::SettingsStore& store = sandbox.Settings();
  // Each value has another type than the one SetLegacyValues uses. Nothing is converted: the text
  // "1" does not become true, and the integer 7 does not become 7.0.
  store.SetString("GameCount", "many");
  store.SetFloat("sessionCount", 2.5f);
  store.SetString("logAppQuit", "1");
  store.SetInt("logAppQuitSessionTime", 7);
  AppVersionChangedMessage::NotifyObservers("1.1.0.0", "1.0.0.2");
  const AnalyticsPersistenceFile stored = Stored();
  EXPECT_EQ(stored.GameCount, 0);
  EXPECT_EQ(stored.SessionCount, 0);
  EXPECT_FALSE(stored.IsForceQuitFlagged);
  EXPECT_FLOAT_EQ(stored.ForceQuitSessionTime, 0.0f);
  EXPECT_TRUE(stored.IsFirstLaunchFlagged);
}

TEST_F(AnalyticsPersistenceTest, ABrokenRecordIsLoggedWithItsKeyAndReplaced) {
  engine::LogCapture log;
  // Written before the adapter starts, so that its first load meets text that is not valid JSON.
  Write(Folder() / "ANALYTICS_PERSISTENCE_FILE", "}{");
  StartAdapter();
  EXPECT_TRUE(log.Contains("\"ANALYTICS_PERSISTENCE_FILE\""));
  EXPECT_EQ(Stored().GameCount, 0);
  // The replacement is a working record: a change made through the utility reaches storage.
  AnalyticsPersistenceUtility().SaveAnalyticsPersistenceFile([](AnalyticsPersistenceFile& f) { f.GameCount = 9; });
  EXPECT_EQ(Stored().GameCount, 9);
}

TEST_F(AnalyticsPersistenceTest, WithoutAnAdapterThereIsNoRecordAndSavesDoNothing) {
  StartAndSettle();
  bool ran = false;
  // The callback is not run at all without a record, so callers cannot rely on its side effects,
  // and the getter's null has to be checked.
  AnalyticsPersistenceUtility().SaveAnalyticsPersistenceFile([&](AnalyticsPersistenceFile&) { ran = true; });
  EXPECT_FALSE(ran);
  EXPECT_EQ(AnalyticsPersistenceUtility().GetAnalyticsPersistenceFile(), nullptr);
}

TEST(AnalyticsPersistenceStartUp, AFreshInstallWritesItsRecordAtStartUp) {
  // No game statistics: only the start-up's own save can write the record.
  yolkrise::testing::GameSession game([] { yolkrise::AnalyticsGameDataService::Register(nullptr); });
  ASSERT_TRUE(game.StepUntilScene("GameScene", 10.0));
  // Gives the save two more frames before the file is looked for.
  game.Step(2);
  const auto path = game.Sandbox().DataPath() / "PersistentData" / "ANALYTICS_PERSISTENCE_FILE";
  ASSERT_TRUE(std::filesystem::exists(path));
  const auto stored = PersistenceService::Load<AnalyticsPersistenceFile>("ANALYTICS_PERSISTENCE_FILE", {true, true, -1, -1, -1});
  EXPECT_FALSE(stored.IsFirstLaunchFlagged);  // so the first launch is reported
  EXPECT_EQ(stored.GameCount, 0);
}

TEST(AnalyticsPersistenceStartUp, TheAdapterComesAfterThePersistenceManagerWhoseOrderItShares) {
  // Start-up sorts stably, so the scene's order decides between the two.
  const auto scene = nlohmann::json::parse(engine::ReadWholeFile(std::filesystem::path(YOLKRISE_SOURCE_DIR) / "assets/scenes/StartScene.json").value());
  std::vector<std::string> order;
  // Only direct children of GameManager are searched, and the names are collected in file order.
  for (const auto& object : scene["objects"])
    if (object["name"] == "GameManager")
      for (const auto& child : object["children"])
        for (const auto& component : child.value("components", nlohmann::json::array()))
          if (component["type"] == "PersistenceManagerComponent" || component["type"] == "AnalyticsPersistenceManagerAdapterComponent")
            order.push_back(component["type"]);
  // Comparing the whole list also demands that each of the two appears exactly once.
  EXPECT_EQ(order, (std::vector<std::string>{"PersistenceManagerComponent", "AnalyticsPersistenceManagerAdapterComponent"}));
}

}  // namespace
