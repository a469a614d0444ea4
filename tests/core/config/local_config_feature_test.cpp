/*
 * Starts the configuration feature repeatedly over one sandbox and checks which source wins: class
 * defaults, the shipped JSON or the cached delivery. The stored app version decides. If it matches
 * the running version, the cache is laid over the shipped values; if it is missing or different,
 * the cache is deleted and the version recorded. The order of the steps in a test therefore
 * matters, because a first start has to store the version before a cache can count. The later
 * tests cover lookups in the configuration, the shipped file itself and the small variable types.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "core/config/app_config_holder.hpp"
#include "core/config/local_config_feature.hpp"
#include "core/config/object_variable.hpp"
#include "core/config/shared_app_config.hpp"
#include "core/config/variable_reference.hpp"
#include "core/facades/app_info.hpp"
#include "core/storage/json_file_reader.hpp"
#include "core/storage/storage_paths.hpp"
#include "engine/log/log.hpp"
#include "engine/platform/build_flags.hpp"
#include "engine/platform/paths.hpp"
#include "engine/serialization/json_fields.hpp"
#include "tests/support/persistent_sandbox.hpp"

namespace {

namespace fs = std::filesystem;
using vantrel::AppConfigHolder;
using vantrel::LocalConfigFeature;
using yolkrise::SharedAppConfig;

// The configuration feature runs no routines; it needs only a context to be handed.
class IdleContext : public vantrel::features::IContext {
 public:
  // The routine is dropped without running and an empty handle is returned.
  engine::RoutineHandle StartRoutine(engine::Routine) override { return {}; }
  void StopRoutine(engine::RoutineHandle) override {}
  void StopAllRoutines() override {}
  std::shared_ptr<const vantrel::features::PlayerSettingsData> PlayerSettings() const override { return nullptr; }
};

// A small shipped configuration: the tests change what the cache says against it.
constexpr const char* kDefaults = R"({
  "FlightVersion": 1,
  "GameConfig": {"ShootyModeTriggerCount": 5, "RateMeMinBestScore": 2000},
  "EnableFeatures": {"SlotMachine": true},
  "LevelConfig": [{"LevelID": 1, "LevelOrder": 1, "LevelPieces": "LPSet1", "IsEnabled": true}],
  "LevelPieceSet": [{"SetID": "LPSet1", "LevelPieces": "LP1:LP2"}],
  "WorldPacks": [{"WorldID": "World1", "LevelCount": 1}]
})";

class LocalConfigFeatureTest : public ::testing::Test {
 protected:
  // Set before a test body runs, because Start compares it with the version stored in the sandbox.
  LocalConfigFeatureTest() { vantrel::AppInfo::SetVersion("1.2"); }
  ~LocalConfigFeatureTest() override {
    AppConfigHolder::SetConfig(nullptr);
    vantrel::AppInfo::SetVersion("");
  }

  // One start of the game: a fresh feature over the shipped template, as the feature list runs it.
  SharedAppConfig& Start() {
    // The files in the sandbox outlast the restart; that is how one start sees the version and
    // cache left by the one before.
    sandbox.Restart();
    LocalConfigFeature feature;
    feature.Config = std::make_shared<SharedAppConfig>();
    feature.DefaultConfigData = kDefaults;
    feature.Init(context);
    EXPECT_EQ(SharedAppConfig::LocalConfig(), feature.Instance().get());
    // The feature ends with this method, but the configuration is held outside it, so the
    // reference stays usable. The next Start puts another object in its place, so read the values
    // before calling it again.
    return *SharedAppConfig::LocalConfig();
  }
  void WriteCache(const std::string& text) { std::ofstream(vantrel::runtime::StoragePaths::ConfigCachePath()) << text; }
  bool CacheExists() const { return fs::exists(vantrel::runtime::StoragePaths::ConfigCachePath()); }
  // The fallback text keeps a version that was never stored apart from an empty one.
  std::string StoredVersion() { return sandbox.Settings().GetString("app_version", "<none>"); }

  yolkrise::testing::PersistentSandbox sandbox;
  IdleContext context;
};

TEST_F(LocalConfigFeatureTest, FirstRunUsesTheDefaultsAndRecordsTheVersion) {
  // No version has been stored yet, so this cache counts as foreign: its 9 must not show up and
  // the file must be gone afterwards.
  WriteCache(R"({"FlightVersion": 9})");  // left over from an installation of another version
  const SharedAppConfig& config = Start();
  EXPECT_EQ(config.FlightVersion, 1);
  EXPECT_EQ(config.GameConfig.ShootyModeTriggerCount, 5);
  EXPECT_EQ(config.GameConfig.RateMeUpdateInterval, 20);  // a class default the JSON does not name
  EXPECT_TRUE(config.EnableFeatures.SlotMachine);
  EXPECT_EQ(StoredVersion(), "1.2");
  EXPECT_FALSE(CacheExists());
  // The version is saved at once, so a crash right after does not repeat the change.
  EXPECT_EQ(engine::SettingsStore(sandbox.Settings().File()).GetString("app_version"), "1.2");
}

TEST_F(LocalConfigFeatureTest, SameVersionWithCacheAppliesTheCacheOverTheDefaults) {
  // Stores version 1.2. Without this first start, the next one would see a new version and delete
  // the cache instead of applying it.
  Start();
  WriteCache(R"({"FlightVersion": 7, "GameConfig": {"ShootyModeTriggerCount": 8}, "EnableFeatures": {"SlotMachine": false}})");
  const SharedAppConfig& config = Start();
  EXPECT_EQ(config.FlightVersion, 7);
  EXPECT_EQ(config.GameConfig.ShootyModeTriggerCount, 8);
  // A false in the cache overrides the shipped true; it is not mistaken for a value left out.
  EXPECT_FALSE(config.EnableFeatures.SlotMachine);
  // What the delivery did not name still comes from the shipped configuration, so a partial
  // cache never loses the level, piece and world-pack data.
  EXPECT_EQ(config.GameConfig.RateMeMinBestScore, 2000);
  ASSERT_EQ(config.LevelConfig.size(), 1u);
  ASSERT_NE(config.FindLevelPieceSetWithID("LPSet1"), nullptr);
  EXPECT_EQ(config.FindLevelPieceSetWithID("LPSet1")->LevelPieces, "LP1:LP2");
  ASSERT_EQ(config.WorldPacks.size(), 1u);
  EXPECT_TRUE(CacheExists());
}

TEST_F(LocalConfigFeatureTest, SameVersionWithoutOrWithABrokenCacheWarnsAndUsesTheDefaults) {
  Start();
  // The three cases are no file, text that is not JSON, and valid JSON that is not an object. The
  // missing file has to come first, since later rounds leave a cache behind. The cast gives the
  // list one element type, which nullptr beside string literals would not.
  for (const char* cache : {static_cast<const char*>(nullptr), "{not json", "[]"}) {
    if (cache) WriteCache(cache);
    // Opened after the first start and anew for each round, so exactly one warning belongs to the
    // start being tested.
    engine::LogCapture log;
    const SharedAppConfig& config = Start();
    EXPECT_EQ(config.FlightVersion, 1);
    EXPECT_EQ(config.GameConfig.ShootyModeTriggerCount, 5);
    // The tag logger writes in development builds only.
    EXPECT_EQ(log.CountAtLeast(engine::LogLevel::Warning), engine::kIsDebugBuild ? 1 : 0) << (cache ? cache : "none");
  }
}

TEST_F(LocalConfigFeatureTest, ANewVersionUsesTheDefaultsAndDeletesTheCache) {
  Start();
  WriteCache(R"({"FlightVersion": 7})");
  // The cache was written under 1.2, so the next start finds 1.2 stored but 1.3 running and falls
  // back to the shipped FlightVersion of 1.
  vantrel::AppInfo::SetVersion("1.3");
  const SharedAppConfig& config = Start();
  EXPECT_EQ(config.FlightVersion, 1);
  EXPECT_FALSE(CacheExists());
  EXPECT_EQ(StoredVersion(), "1.3");
}

TEST_F(LocalConfigFeatureTest, ABrokenDefaultConfigurationLeavesTheClassDefaults) {
  sandbox.Restart();
  LocalConfigFeature feature;
  feature.Config = std::make_shared<SharedAppConfig>();
  // Cut off in the middle of the object. Init must still install a configuration, filled with the
  // values of the class itself. Start is not used, because it would supply the intact defaults.
  feature.DefaultConfigData = "{\"GameConfig\": ";
  feature.Init(context);
  ASSERT_NE(SharedAppConfig::LocalConfig(), nullptr);
  EXPECT_EQ(SharedAppConfig::LocalConfig()->GameConfig.InterstitialLevelCompleteRequirement, 10);
  EXPECT_FALSE(SharedAppConfig::LocalConfig()->EnableFeatures.SaveFileHashMatching);
}

TEST_F(LocalConfigFeatureTest, WithoutANewInstanceTheTemplateItselfIsFilled) {
  LocalConfigFeature feature;
  // A second owner, kept to compare addresses after Init. In this mode the object handed in is
  // changed, so whoever else holds it sees the loaded values.
  auto shared = std::make_shared<SharedAppConfig>();
  feature.Config = shared;
  feature.UseNewInstance = false;
  feature.DefaultConfigData = kDefaults;
  feature.Init(context);
  EXPECT_EQ(SharedAppConfig::LocalConfig(), shared.get());
  EXPECT_EQ(shared->FlightVersion, 1);
}

TEST(SharedAppConfig, LookupsTakeTheFirstMatchAndAnswerNothingForAbsentLists) {
  SharedAppConfig config;
  // Has to run before the JSON is read: an untouched list counts 0, whereas the explicit null
  // below makes the count -1.
  EXPECT_EQ(config.GetHouseProgressionCount(), 0);
  vantrel::runtime::JsonFileReader::DeserializeConfigAssetFromJson(R"({
    "PlayerSkinUnlockRules": [{"RuleID": "a", "Order": 1}, {"RuleID": "a", "Order": 2}],
    "SlotsRewardConfig": [{"SlotsRewardID": "coins", "Probability": 3}],
    "PassiveNarrative": [{"SkinID": "s", "DialogueID": "1"}, {"SkinID": "t"}, {"SkinID": "s", "DialogueID": "2"}],
    "EndlessPieceListConfig": [{"PieceName": "A", "IsEnabled": true}, {"PieceName": "B"}, {"PieceName": "C", "IsEnabled": true}],
    "InteriorRoomsConfig": [{"RoomId": 4, "UpgradeCost": 10}],
    "LiveEventUI": [{"ID": 3, "TitleColor": "#fff"}],
    "HouseProgression": null
  })", config);
  ASSERT_NE(config.FindPlayerSkinUnlockRuleConfig("a"), nullptr);
  EXPECT_EQ(config.FindPlayerSkinUnlockRuleConfig("a")->Order, 1);
  EXPECT_EQ(config.FindPlayerSkinUnlockRuleConfig("A"), nullptr);  // exact, case-sensitive
  EXPECT_EQ(config.GetSlotMachineRewardConfigWithID("coins")->Probability, 3);
  // This lookup collects all matches in list order, so entry 1 is the third element of the JSON;
  // "t" in between is passed over.
  const auto dialogues = config.GetPassiveNarrativeConfigsForSkin("s");
  ASSERT_EQ(dialogues.size(), 2u);
  EXPECT_EQ(dialogues[1].DialogueID, "2");
  // "B" does not name IsEnabled and is left out, so a piece has to be enabled explicitly.
  const auto pieces = config.GetEnabledEndlessPieceConfigs();
  ASSERT_EQ(pieces.size(), 2u);
  EXPECT_EQ(pieces[1].PieceName, "C");
  EXPECT_EQ(config.GetInteriorRoomConfigWithID(4)->UpgradeCost, 10);
  EXPECT_EQ(config.FindLiveEventUIConfig(3)->TitleColor, "#fff");
  EXPECT_EQ(config.FindLevelPieceSetWithID("none"), nullptr);
  EXPECT_EQ(config.GetHouseProgressionCount(), -1);
  // A null list is answered like one without a match.
  EXPECT_EQ(config.FindHouseProgressionConfig(1), nullptr);
}

TEST(SharedAppConfig, TheShippedConfigurationNamesEveryTuningValueWithTheRightType) {
  // Earlier tests may have redirected the paths; this one has to read the configuration that ships
  // with the game.
  engine::Paths::Reset();
  const std::string text = vantrel::runtime::JsonFileReader::ReadFile(
      (engine::Paths::StreamingAssetsPath() / "config" / "default_config.json").string());
  // Opened before the parse, so that warnings raised while the values are read are counted.
  engine::LogCapture log;
  SharedAppConfig config;
  vantrel::runtime::JsonFileReader::DeserializeConfigAssetFromJson(text, config);
  EXPECT_EQ(log.CountAtLeast(engine::LogLevel::Warning), 0);
  // Every member the game knows is present in the file, so no value silently falls back.
  const auto shipped = *engine::serialization::ParseJson(text);
  // Writing a configuration back out yields the names the class knows. The check runs one way: a
  // name in the file that the class lacks is not noticed here.
  const auto known = config.ToJson();
  for (const char* record : {"GameConfig", "EnableFeatures", "PhysicsConfig"})
    for (auto it = known[record].begin(); it != known[record].end(); ++it)
      EXPECT_TRUE(shipped[record].contains(it.key())) << record << "." << it.key();
  for (auto it = known.begin(); it != known.end(); ++it) EXPECT_TRUE(shipped.contains(it.key())) << it.key();
  EXPECT_GT(config.GameConfig.ShootyModeDuration, 0.0f);
  EXPECT_GT(config.PhysicsConfig.BirdLooseWeight, 0.0f);
  EXPECT_FALSE(config.LevelConfig.empty());
}

TEST(Variables, TextFormsAndReferences) {
  vantrel::ObjectVariable empty;
  EXPECT_EQ(empty.ToString(), "{}");
  vantrel::ObjectVariable dictionary;
  // The outer braces hold one pair that begins with a string, so this becomes a JSON object and
  // not an array.
  dictionary.Value = {{"FlightVersion", 3}};
  EXPECT_EQ(dictionary.ToString(), R"({"FlightVersion":3})");
  vantrel::StringVariable error;
  error.Value = "timeout";
  EXPECT_EQ(error.ToString(), "timeout");

  auto shared = std::make_shared<vantrel::Int32Variable>();
  shared->Value = 42;
  vantrel::Int32Reference reference;
  reference.ConstantValue = 7;
  // A reference starts out using its constant; the variable is consulted once UseConstant is
  // false.
  EXPECT_EQ(static_cast<int>(reference), 7);
  reference.UseConstant = false;
  // The answer is 0 and not the constant 7: switching the constant off does not leave it as a
  // fallback.
  EXPECT_EQ(reference.Value(), 0);  // no variable set
  reference.Variable = shared;
  EXPECT_EQ(reference.Value(), 42);
  EXPECT_EQ(vantrel::StringReference("id").Value(), "id");
}

}  // namespace
