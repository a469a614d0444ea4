/*
 * Drives asset groups from the factory or from RuntimeAssetGroup::Create through loading, lookup
 * and unloading, with files, a catalogue and an HTTP server that the fixture sets up for each
 * test. A load is started with a callback and then needs world frames, because its routine and its
 * web requests advance as the world steps. The catalogue ties the parts together: its labels
 * choose the assets, its bundle entry gives the address, the size and the digest. Tests that
 * change the catalogue must reset Addressables before the next load. Failures are checked in three
 * places: the load result, the error logger and the captured log.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <optional>

#include <nlohmann/json.hpp>

#include "core/assets/asset_group_factory.hpp"
#include "core/assets/bundle_asset_group.hpp"
#include "core/assets/runtime_asset_group.hpp"
#include "core/facades/error_logger.hpp"
#include "core/features/global_context.hpp"
#include "engine/assets/addressables.hpp"
#include "engine/codec/sha256.hpp"
#include "engine/log/log.hpp"
#include "engine/loop/world.hpp"
#include "engine/net/web_request_system.hpp"
#include "engine/platform/disk_space.hpp"
#include "engine/platform/network_reachability.hpp"
#include "engine/platform/paths.hpp"
#include "engine/scene/prefab.hpp"
#include "tests/support/asset_bundle_files.hpp"
#include "tests/support/routine_host.hpp"
#include "tests/support/temp_dir.hpp"

namespace {

using engine::Reachability;
using engine::TextAsset;
using vantrel::assets::AssetGroupFactory;
using vantrel::assets::AssetLoadErrorCode;
using vantrel::assets::AssetLoadResult;
using vantrel::assets::AssetSource;
using vantrel::assets::IAssetGroup;
using vantrel::assets::RuntimeAssetGroup;
using yolkrise::testing::BundleFile;

// The 64-bit type matters for the multiples: 5 * kGiB is 5,368,709,120, which does not fit in 32
// bits.
constexpr std::int64_t kGiB = 1024LL * 1024 * 1024;

struct ReportedError {
  std::string text;
  std::map<std::string, std::string> attributes;
};

// Stands in for the registered error logger and keeps each report, so a test can check the exact
// text and also that nothing was reported.
class RecordingErrorLogger : public vantrel::analytics::IErrorLogger {
 public:
  std::vector<ReportedError> reports;
  void LogError(const std::string& error, std::map<std::string, std::string>* attributes) override {
    // The attributes are copied because they belong to the caller. A null pointer becomes an empty
    // map, so a test cannot tell null from empty.
    reports.push_back({error, attributes ? *attributes : std::map<std::string, std::string>{}});
  }
};

// The four values are the asset's name, its type, its file and the file's content.
const std::vector<BundleFile> kRemote{{"Cape", "Text", "cape.txt", "a cape"}};
const std::vector<BundleFile> kLocalBundle{{"Egg", "Text", "egg.txt", "an egg"}, {"Nest", "Text", "nest.txt", "a nest"}};

// Shipped assets and bundles, a download cache, a remote bundle on a local server and the
// global context the groups load on; the network and free storage are stood in.
class AssetGroups : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Paths::SetStreamingAssetsPath(m_assets.Path());
    engine::Paths::SetPersistentDataPath(m_data.Path());
    engine::Addressables::Reset();
    engine::NetworkReachability::SetOverride(Reachability::ReachableViaLocalAreaNetwork);
    // The override counts in KiB, as freeKiB in the case table shows, so this is far above the 1
    // KiB that the 1000-byte catalogue entry needs.
    engine::DiskSpace::SetOverride(4 * kGiB);
    vantrel::analytics::ErrorLogger::Register(&m_errors);
    std::filesystem::create_directories(m_assets.Path() / "skins");
    // The temporary stream is closed at the end of the statement, so the file is complete before
    // anything reads it.
    std::ofstream(m_assets.Path() / "skins" / "bird.txt") << "a bird";
    std::ofstream(m_assets.Path() / "skins" / "twin.json") << R"({"name": "Twin"})";
    // Must come before WriteCatalogue, which puts the digest of this manifest into the catalogue.
    m_manifest = yolkrise::testing::BundleManifest(kRemote);
    yolkrise::testing::ServeBundle(m_server, "/cdn/capes", m_manifest, kRemote);
    m_server.Start();
    WriteCatalogue(1000);
    m_world.AddSystem<engine::WebRequestSystem>();
    m_host = &m_world.CreateGameObject("Context").AddComponent<yolkrise::testing::RoutineHost>();
    vantrel::features::GlobalContext::Set(m_host);
  }
  // Overrides and registrations are global, so they would leak into later tests. The context and
  // the logger are also raw pointers into this fixture and have to be withdrawn before its members
  // are destroyed.
  void TearDown() override {
    vantrel::features::GlobalContext::Set(nullptr);
    vantrel::analytics::ErrorLogger::Register(nullptr);
    engine::NetworkReachability::SetOverride(std::nullopt);
    engine::DiskSpace::SetOverride(std::nullopt);
    engine::Addressables::Reset();
    engine::Paths::Reset();
  }

  // Writes a catalogue with one remote bundle and four assets. "remote_skinnable" selects the
  // shipped Bird and the remote Cape, "shipped_skins" Bird alone, and "twins" two assets that
  // share a name. remoteSize is just the size the catalogue claims: the served files stay a few
  // bytes long even when it says 3 GiB, so space checks can be tested without large downloads.
  void WriteCatalogue(std::int64_t remoteSize) {
    // Brace depth decides the JSON shape: a list made up of pairs that start with a string becomes
    // an object, other lists become arrays. The extra pair of braces around the bundle is what
    // makes "bundles" an array of one object.
    const nlohmann::json catalogue{
        {"bundles",
         {{{"name", "capes"},
           {"url", m_server.Url("/cdn/capes")},
           {"size", remoteSize},
           {"sha256", engine::Sha256Hex(m_manifest)}}}},
        {"assets",
         {{{"address", "Skins/Bird"}, {"labels", {"shipped_skins", "remote_skinnable"}}, {"type", "Text"},
           {"file", "skins/bird.txt"}},
          {{"address", "Skins/Cape"}, {"labels", {"remote_skinnable"}}, {"bundle", "capes"}, {"name", "Cape"}},
          {{"address", "Twins/Prefab"}, {"labels", {"twins"}}, {"name", "Twin"}, {"type", "Prefab"},
           {"file", "skins/twin.json"}},
          {{"address", "Twins/Text"}, {"labels", {"twins"}}, {"name", "Twin"}, {"type", "Text"},
           {"file", "skins/bird.txt"}}}}};
    std::ofstream(m_assets.Path() / "catalogue.json") << catalogue.dump();
    // Follows the write so that the next load works from the new catalogue and not from what was
    // read before.
    engine::Addressables::Reset();
  }

  // Loads the group and runs frames until its callback has been called.
  std::optional<AssetLoadResult> Load(IAssetGroup& group) {
    // Stays empty if the callback has not come after 20 frames, so callers check the optional
    // before they look at the result.
    std::optional<AssetLoadResult> result;
    group.Load([&](const AssetLoadResult& r) { result = r; });
    for (int frame = 0; frame < 20 && !result; ++frame) {
      // Waiting for the transfers before each step makes the limit one of frames, not of time: a
      // slow transfer does not use up the 20 frames. If the callback already ran inside Load, no
      // frame is stepped.
      m_world.GetSystem<engine::WebRequestSystem>()->WaitForTransfers();
      m_world.Step(1.0 / 60);
    }
    return result;
  }

  // Members are destroyed in reverse order, so the world with its web requests goes before the
  // server and the two folders.
  yolkrise::testing::TempDir m_assets;
  yolkrise::testing::TempDir m_data;
  yolkrise::testing::LocalHttpServer m_server;
  RecordingErrorLogger m_errors;
  std::string m_manifest;
  engine::World m_world;
  yolkrise::testing::RoutineHost* m_host = nullptr;
};

TEST_F(AssetGroups, TheFactoryPicksTheGroupOfEachSource) {
  EXPECT_EQ(AssetGroupFactory::GetAssets(AssetSource::None, "x"), nullptr);
  // A value outside the named sources gives null, just like None.
  EXPECT_EQ(AssetGroupFactory::GetAssets(static_cast<AssetSource>(7), "x"), nullptr);
  auto local = AssetGroupFactory::GetAssets(AssetSource::LocalAssetBundle, "eggs");
  auto remote = AssetGroupFactory::GetAssets(AssetSource::Addressables, "remote_skinnable");
  auto downloaded = AssetGroupFactory::GetAssets(AssetSource::S3AssetBundle, "event");
  // The factory returns the interface, so the casts are what tell the concrete loaders apart.
  EXPECT_NE(dynamic_cast<vantrel::assets::LocalBundleLoader*>(local.get()), nullptr);
  EXPECT_NE(dynamic_cast<RuntimeAssetGroup*>(remote.get()), nullptr);
  EXPECT_NE(dynamic_cast<vantrel::assets::DownloadedBundleLoader*>(downloaded.get()), nullptr);
  EXPECT_EQ(remote->BundleName(), "remote_skinnable");
  // Creating a group loads nothing, so it is not valid until Load has succeeded.
  EXPECT_FALSE(remote->ValidateLoad());
}

TEST(RequiredSpace, IsTheDownloadInKiBPlusOneAndCountsLargeDownloadsInFull) {
  // The rule is bytes / 1024 + 1 for a download and 0 for none. An exact 1024 bytes therefore
  // needs 2 KiB, while 1023 needs 1; 2 GiB gives 2,097,153, which shows that the size is not cut
  // to 32 bits on the way.
  const std::vector<std::pair<std::int64_t, std::int64_t>> cases{
      {0, 0}, {1, 1}, {1000, 1}, {1023, 1}, {1024, 2}, {2 * kGiB, 2 * 1024 * 1024 + 1}, {5 * kGiB, 5 * 1024 * 1024 + 1}};
  for (const auto& [bytes, kib] : cases) EXPECT_EQ(RuntimeAssetGroup::RequiredSpaceKiB(bytes), kib) << bytes;
}

// What a load needs: the key must exist; a download needs the network; the required
// space must be below the free space, even when nothing is downloaded.
TEST_F(AssetGroups, ALoadReportsWhatStoodInItsWay) {
  struct Case {
    const char* what;
    std::string key;
    std::int64_t remoteSize;
    Reachability network;
    std::int64_t freeKiB;
    AssetLoadErrorCode code;
    std::string message;
  };
  // The comparison is strict. With nothing to download, 0 KiB is required: 1 free passes, 0 free
  // fails. The 1000-byte bundle requires 1 KiB: 2 free passes, 1 free fails. 3 GiB requires
  // 3,145,729 KiB, which fails against 1,048,576 and passes against 4,194,304.
  const std::vector<Case> cases{
      {"nothing to download, offline", "shipped_skins", 1000, Reachability::NotReachable, 1, AssetLoadErrorCode::None,
       "No error"},
      {"nothing to download, no free space", "shipped_skins", 1000, Reachability::NotReachable, 0,
       AssetLoadErrorCode::StorageFullError, "Storage full : Assets cannot be downloaded"},
      {"a download while offline", "remote_skinnable", 1000, Reachability::NotReachable, 4 * kGiB,
       AssetLoadErrorCode::NetworkAvailabilityError, "Network not available"},
      {"a download over a carrier network", "remote_skinnable", 1000, Reachability::ReachableViaCarrierDataNetwork,
       2, AssetLoadErrorCode::None, "No error"},
      {"1 KiB required of 1 KiB free", "remote_skinnable", 1000, Reachability::ReachableViaLocalAreaNetwork, 1,
       AssetLoadErrorCode::StorageFullError, "Storage full : Assets cannot be downloaded"},
      {"3 GiB against 1 GiB free", "remote_skinnable", 3 * kGiB, Reachability::ReachableViaLocalAreaNetwork,
       1024 * 1024, AssetLoadErrorCode::StorageFullError, "Storage full : Assets cannot be downloaded"},
      {"3 GiB against 4 GiB free", "remote_skinnable", 3 * kGiB, Reachability::ReachableViaLocalAreaNetwork,
       4 * 1024 * 1024, AssetLoadErrorCode::None, "No error"},
      {"an unknown key", "no_such_key", 1000, Reachability::ReachableViaLocalAreaNetwork, 4 * kGiB,
       AssetLoadErrorCode::KeyException, ""},
  };
  for (const Case& c : cases) {
    // A bundle cached by an earlier case would leave nothing to download, and the offline and
    // storage cases after it would no longer test what they name.
    std::filesystem::remove_all(engine::Addressables::CacheFolder());
    WriteCatalogue(c.remoteSize);
    engine::NetworkReachability::SetOverride(c.network);
    engine::DiskSpace::SetOverride(c.freeKiB);
    auto group = RuntimeAssetGroup::Create(c.key);
    std::optional<AssetLoadResult> result = Load(*group);
    ASSERT_TRUE(result) << c.what;
    EXPECT_EQ(result->ErrorCode, c.code) << c.what << ": " << result->Message;
    EXPECT_EQ(result->IsSuccess, c.code == AssetLoadErrorCode::None) << c.what;
    EXPECT_EQ(result->Message, c.message) << c.what;
    // The group remembers the outcome that it passed to the callback, for failures as well as
    // successes.
    ASSERT_TRUE(group->LastResult()) << c.what;
    EXPECT_EQ(group->LastResult()->ErrorCode, c.code) << c.what;
    EXPECT_EQ(group->ValidateLoad(), c.code == AssetLoadErrorCode::None) << c.what;
    group->Unload();
  }
}

TEST_F(AssetGroups, ALoadedGroupHandsOutItsAssetsAndGivesThemBack) {
  auto group = RuntimeAssetGroup::Create("remote_skinnable");
  std::optional<AssetLoadResult> result = Load(*group);
  ASSERT_TRUE(result && result->IsSuccess) << (result ? result->Message : "no result");
  ASSERT_TRUE(group->GetAsset<TextAsset>("Cape"));
  // "Cape" comes out of the downloaded bundle, so this also shows that the served content arrived
  // unchanged.
  EXPECT_EQ(group->GetAsset<TextAsset>("Cape")->bytes, "a cape");
  // A name that exists with another type gives null without a report; a name that does not exist
  // is reported, as "Hat" is below. The catalogue entry for Bird has no name field, yet it is
  // found under this name.
  EXPECT_EQ(group->GetAsset<int>("Bird"), nullptr);  // the first "Bird" is text
  EXPECT_TRUE(m_errors.reports.empty());
  const auto texts = group->GetAssetsOfType<TextAsset>();
  ASSERT_TRUE(texts);
  EXPECT_EQ(texts->size(), 2u);
  EXPECT_EQ(group->GetAsset<TextAsset>("Hat"), nullptr);
  ASSERT_EQ(m_errors.reports.size(), 1u);
  EXPECT_EQ(m_errors.reports[0].text, "Get Asset Failed : Asset with name `Hat` not found in Bundle `remote_skinnable`");
  EXPECT_TRUE(m_errors.reports[0].attributes.empty());
  // One hold each for Bird and Cape: asking for Cape twice did not add another.
  EXPECT_EQ(engine::Addressables::HeldAssetCount(), 2u);
  group->Unload();
  // The list in texts is still in scope here, so the count follows Unload and not what callers
  // have kept.
  EXPECT_EQ(engine::Addressables::HeldAssetCount(), 0u);
  EXPECT_FALSE(group->ValidateLoad());
}

// The prefab comes first in the catalogue. Lookup by name stops at the first match and then checks
// its type; lookup by type goes through the whole list, so the second twin is still found there.
TEST_F(AssetGroups, OfTwoAssetsWithOneNameOnlyTheFirstCounts) {
  auto group = RuntimeAssetGroup::Create("twins");
  std::optional<AssetLoadResult> result = Load(*group);
  ASSERT_TRUE(result && result->IsSuccess);
  EXPECT_NE(group->GetAsset<engine::Prefab>("Twin"), nullptr);
  EXPECT_EQ(group->GetAsset<TextAsset>("Twin"), nullptr);  // the second would be text, but the first is not
  EXPECT_EQ(group->GetAssetsOfType<TextAsset>()->size(), 1u);
  EXPECT_TRUE(m_errors.reports.empty());
}

TEST_F(AssetGroups, AFailedOrMissingLoadHandsOutNothing) {
  auto before = RuntimeAssetGroup::Create("remote_skinnable");
  EXPECT_EQ(before->GetAsset<TextAsset>("Cape"), nullptr);
  EXPECT_EQ(before->GetAssetsOfType<TextAsset>(), std::nullopt);
  // Both lookups before a load report an error, one each.
  ASSERT_EQ(m_errors.reports.size(), 2u);
  EXPECT_EQ(m_errors.reports[0].text, "Get Asset Failed : Asset list is null");
  EXPECT_EQ(m_errors.reports[0].attributes, (std::map<std::string, std::string>{{"assetBundleName", "remote_skinnable"}}));

  // The second half expects silence, so the reports of the first half have to go.
  m_errors.reports.clear();
  engine::NetworkReachability::SetOverride(Reachability::NotReachable);
  auto failed = RuntimeAssetGroup::Create("remote_skinnable");
  // This checks that the load finished, not that it succeeded; offline, it ends with an error.
  // After a failed load the lookups stay silent, unlike those before a load.
  ASSERT_TRUE(Load(*failed));
  EXPECT_EQ(failed->GetAsset<TextAsset>("Cape"), nullptr);
  EXPECT_EQ(failed->GetAssetsOfType<TextAsset>(), std::nullopt);
  EXPECT_TRUE(m_errors.reports.empty());
}

TEST_F(AssetGroups, ADownloadedBundleWithAWrongDigestIsRefused) {
  yolkrise::testing::LocalHttpServer tampering;
  std::vector<BundleFile> tampered = kRemote;
  // Same length as the original, so the content digest, not the size, has to reveal the change.
  tampered[0].bytes = "a CAPE";
  // The genuine manifest is served with the changed file. It still matches the digest in the
  // catalogue, so the refusal has to come from the digest of the file itself.
  yolkrise::testing::ServeBundle(tampering, "/cdn/capes", m_manifest, tampered);
  tampering.Start();
  // The temporary input stream is closed at the end of this statement, before the same file is
  // opened again for writing.
  nlohmann::json catalogue = nlohmann::json::parse(std::ifstream(m_assets.Path() / "catalogue.json"));
  catalogue["bundles"][0]["url"] = tampering.Url("/cdn/capes");
  std::ofstream(m_assets.Path() / "catalogue.json") << catalogue.dump();
  engine::Addressables::Reset();

  auto group = RuntimeAssetGroup::Create("remote_skinnable");
  std::optional<AssetLoadResult> result = Load(*group);
  ASSERT_TRUE(result);
  EXPECT_EQ(result->ErrorCode, AssetLoadErrorCode::RuntimeAssetsError);
  EXPECT_NE(result->Message.find("'cape.txt' does not match its digest"), std::string::npos) << result->Message;
  // The refused bundle leaves no folder in the cache, so a later load cannot pick it up from
  // there.
  EXPECT_FALSE(std::filesystem::exists(engine::Addressables::CacheFolder() / "capes"));
}

TEST_F(AssetGroups, BundleGroupsReadTheirFolderAndReportABundleTheyCouldNotRead) {
  // The same files go to two roots: local bundles are read from the streaming assets, downloaded
  // ones from the persistent data folder.
  yolkrise::testing::WriteBundle(m_assets.Path() / "eggs", kLocalBundle);
  yolkrise::testing::WriteBundle(m_data.Path() / "event", kLocalBundle);
  std::ofstream(m_data.Path() / "event" / "nest.txt", std::ios::binary) << "a NEST";  // changed after download

  auto local = AssetGroupFactory::GetAssets(AssetSource::LocalAssetBundle, "eggs");
  std::optional<AssetLoadResult> loaded = Load(*local);
  ASSERT_TRUE(loaded && loaded->IsSuccess);
  EXPECT_EQ(local->GetAsset<TextAsset>("Nest")->bytes, "a nest");
  EXPECT_EQ(local->GetAsset<int>("Nest"), nullptr);
  EXPECT_EQ(local->GetAssetsOfType<TextAsset>()->size(), 2u);
  std::shared_ptr<TextAsset> egg = local->GetAsset<TextAsset>("Egg");
  local->Unload();
  // Unload drops the assets but not the bundle, so the group still counts as loaded although
  // lookups now give null.
  EXPECT_TRUE(local->ValidateLoad());  // the group keeps the bundle
  EXPECT_EQ(local->GetAsset<TextAsset>("Egg"), nullptr);
  EXPECT_EQ(egg->bytes, "an egg");  // what was taken stays

  struct Case {
    AssetSource source;
    std::string name;
    std::string logged;
  };
  // The result carries the same general message in all four cases; the actual cause is found in
  // the log alone.
  const std::vector<Case> cases{
      {AssetSource::S3AssetBundle, "event", "'nest.txt' does not match its digest"},
      {AssetSource::LocalAssetBundle, "missing", "no bundle manifest"},
      {AssetSource::LocalAssetBundle, "../eggs", "is not a plain name"},
      {AssetSource::S3AssetBundle, "a/b", "is not a plain name"},
  };
  for (const Case& c : cases) {
    // A fresh capture for each case, so a line logged by an earlier one cannot satisfy the check.
    engine::LogCapture log;
    auto group = AssetGroupFactory::GetAssets(c.source, c.name);
    std::optional<AssetLoadResult> result = Load(*group);
    ASSERT_TRUE(result) << c.name;
    EXPECT_FALSE(result->IsSuccess) << c.name;
    EXPECT_EQ(result->ErrorCode, AssetLoadErrorCode::RuntimeAssetsError) << c.name;
    EXPECT_EQ(result->Message, "Failed to load AssetBundle!") << c.name;
    EXPECT_FALSE(group->ValidateLoad()) << c.name;
    // In "event" the egg file itself is intact. One file with a wrong digest makes the whole
    // bundle unusable.
    EXPECT_EQ(group->GetAsset<TextAsset>("Egg"), nullptr) << c.name;
    EXPECT_EQ(group->GetAssetsOfType<TextAsset>(), std::nullopt) << c.name;
    EXPECT_TRUE(log.Contains(c.logged)) << c.name;
  }
}

TEST_F(AssetGroups, WithoutAGlobalContextALoadFailsAtOnce) {
  vantrel::features::GlobalContext::Set(nullptr);
  engine::LogCapture log;
  for (AssetSource source : {AssetSource::Addressables, AssetSource::LocalAssetBundle}) {
    auto group = AssetGroupFactory::GetAssets(source, "remote_skinnable");
    std::optional<AssetLoadResult> result;
    // Calls the group directly and steps no frames, so the callback must run inside Load. With no
    // context there is nothing to run a routine on.
    group->Load([&](const AssetLoadResult& r) { result = r; });
    ASSERT_TRUE(result);
    EXPECT_FALSE(result->IsSuccess);
  }
  // One line from each of the two sources.
  EXPECT_EQ(log.Count("no global context is registered"), 2);
}

}  // namespace
