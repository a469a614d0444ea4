/*
 * Loads assets by address or label through a catalogue that lists both shipped files and bundles
 * to download. Each test writes a catalogue into a temporary assets folder, and a local server
 * hands out the bundle. Loads that need the network finish only as the world is stepped, which
 * Finish does. The tests check that a bundle is fetched once and then served from the cache, that
 * content not matching its digests is refused and not cached, and that bad catalogue entries are
 * left out.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <map>

#include <nlohmann/json.hpp>

#include "engine/assets/addressables.hpp"
#include "engine/codec/sha256.hpp"
#include "engine/log/log.hpp"
#include "engine/loop/world.hpp"
#include "engine/net/web_request_system.hpp"
#include "engine/platform/paths.hpp"
#include "tests/support/asset_bundle_files.hpp"
#include "tests/support/temp_dir.hpp"

namespace {

using engine::Addressables;
using engine::TextAsset;
using yolkrise::testing::BundleFile;

// The manifest, the catalogue's digest and the served files are derived from this list, so they
// agree unless a test changes one of them.
const std::vector<BundleFile> kRemote{{"Cape", "Text", "cape.txt", "a cape"}, {"Hat", "Text", "hat.txt", "a hat"}};

// Shipped assets and a catalogue in a temporary assets folder, a remote bundle on a local
// server, and the download cache in a temporary data folder.
class AddressableAssets : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Paths::SetStreamingAssetsPath(m_assets.Path());
    engine::Paths::SetPersistentDataPath(m_data.Path());
    // The state of Addressables is shared by the process, so what an earlier test left is dropped
    // once the new paths are set. The catalogue is not written here; each test writes its own
    // before the first query.
    Addressables::Reset();
    std::filesystem::create_directories(m_assets.Path() / "skins");
    std::ofstream(m_assets.Path() / "skins" / "bird.txt") << "a bird";
    m_manifest = yolkrise::testing::BundleManifest(kRemote);
    m_server.Start();
    m_world.AddSystem<engine::WebRequestSystem>();
  }
  void TearDown() override {
    Addressables::Reset();
    engine::Paths::Reset();
  }

  // The order of the entries matters: log lines name a bad entry by its index, and results are
  // checked in catalogue order. Hat has no label, so the label finds two assets; Sneaky names a
  // file outside the assets folder.
  void WriteCatalogue(std::int64_t bundleSize, const std::string& manifestDigest, const std::string& bundleName = "capes",
                      std::string url = {}) {
    // A default argument cannot use a non-static member such as m_server, hence the empty string
    // and this line.
    if (url.empty()) url = m_server.Url("/cdn/capes");
    const nlohmann::json catalogue{
        {"bundles", {{{"name", bundleName}, {"url", url}, {"size", bundleSize}, {"sha256", manifestDigest}}}},
        {"assets",
         {{{"address", "Skins/Bird"}, {"labels", {"remote_skinnable"}}, {"type", "Text"}, {"file", "skins/bird.txt"}},
          {{"address", "Skins/Cape"}, {"labels", {"remote_skinnable"}}, {"bundle", bundleName}, {"name", "Cape"}},
          {{"address", "Skins/Hat"}, {"bundle", bundleName}, {"name", "Hat"}},
          {{"address", "Skins/Sneaky"}, {"type", "Text"}, {"file", "../outside.txt"}}}}};
    std::ofstream(m_assets.Path() / "catalogue.json") << catalogue.dump();
  }

  // Runs an operation to its end: downloads finish on the network workers and are handed
  // over in the next frame.
  template <class T>
  void Finish(const engine::AssetOperation<T>& operation) {
    // The limit of 50 frames turns an operation that does not finish into a failed test instead of
    // an endless loop. Several rounds may be needed, since the manifest must arrive before its
    // files are known.
    for (int frame = 0; frame < 50 && !operation.IsDone(); ++frame) {
      m_world.GetSystem<engine::WebRequestSystem>()->WaitForTransfers();
      m_world.Step(1.0 / 60);
    }
    // A failed ASSERT returns from this function only; the calling test goes on.
    ASSERT_TRUE(operation.IsDone());
  }

  yolkrise::testing::TempDir m_assets;
  yolkrise::testing::TempDir m_data;
  yolkrise::testing::LocalHttpServer m_server;
  // Requests counted by path, filled in when its address is passed to ServeBundle.
  std::map<std::string, int> m_requests;
  std::string m_manifest;
  engine::World m_world;
};

TEST_F(AddressableAssets, ALabelFindsShippedAndRemoteAssetsAndDownloadsTheBundleOnce) {
  yolkrise::testing::ServeBundle(m_server, "/cdn/capes", m_manifest, kRemote, &m_requests);
  // 3221225472 bytes, more than a signed 32-bit number holds; the LL suffix keeps the
  // multiplication in 64 bits. The real files are tiny, and loading still succeeds: the
  // catalogue's size serves as the reported download size, not as a check.
  const std::int64_t threeGiB = 3LL * 1024 * 1024 * 1024;
  WriteCatalogue(threeGiB, engine::Sha256Hex(m_manifest));

  auto locations = Addressables::LoadResourceLocations("remote_skinnable");
  ASSERT_TRUE(locations.Succeeded());
  EXPECT_EQ(locations.Result().size(), 2u);
  // An unknown label is a success with an empty list, unlike a missing catalogue, which is a
  // failure.
  EXPECT_TRUE(Addressables::LoadResourceLocations("nothing").Result().empty());
  EXPECT_EQ(Addressables::GetDownloadSize("remote_skinnable").Result(), threeGiB);
  EXPECT_EQ(Addressables::GetDownloadSize("Skins/Bird").Result(), 0);

  auto loaded = Addressables::LoadAssets("remote_skinnable");
  EXPECT_FALSE(loaded.IsDone());
  Finish(loaded);
  ASSERT_TRUE(loaded.Succeeded()) << loaded.Error();
  ASSERT_EQ(loaded.Result().size(), 2u);
  // The shipped asset has no name in the catalogue; it goes by the last part of its address.
  EXPECT_EQ(loaded.Result()[0].Name(), "Bird");
  EXPECT_EQ(loaded.Result()[0].As<TextAsset>()->bytes, "a bird");
  EXPECT_EQ(loaded.Result()[1].As<TextAsset>()->bytes, "a cape");
  EXPECT_EQ(Addressables::HeldAssetCount(), 2u);
  EXPECT_EQ(Addressables::GetDownloadSize("remote_skinnable").Result(), 0);  // cached now

  // Hat was not asked for before, but it belongs to the bundle fetched for Cape, which was cached
  // as a whole.
  auto hat = Addressables::LoadAsset("Skins/Hat");
  EXPECT_TRUE(hat.IsDone());  // from the cache, no download
  EXPECT_EQ(hat.Result().As<TextAsset>()->bytes, "a hat");
  EXPECT_EQ(m_requests["/cdn/capes/manifest.json"], 1);
  EXPECT_EQ(m_requests["/cdn/capes/cape.txt"], 1);

  // Every loaded asset is released once, the two from the label and the hat, before the count can
  // be zero.
  for (const engine::Asset& asset : loaded.Result()) Addressables::Release(asset);
  Addressables::Release(hat.Result());
  EXPECT_EQ(Addressables::HeldAssetCount(), 0u);
}

TEST_F(AddressableAssets, ADownloadThatDoesNotMatchItsDigestsIsRefusedAndNotCached) {
  struct Case {
    const char* what;
    std::string served;            // manifest the server sends
    std::vector<BundleFile> files;  // files the server sends
    std::string reason;
  };
  std::vector<BundleFile> tampered = kRemote;
  // Still six bytes long, so a comparison of sizes would not notice; only the digest does.
  tampered[0].bytes = "a CAPE";
  // In both cases the catalogue holds the digest of the true manifest. In the first the manifest
  // passes and the file fails against it. In the second manifest and files agree with each other,
  // and only the catalogue's digest gives the change away.
  const std::vector<Case> cases{
      {"a file changed on the server", m_manifest, tampered, "'cape.txt' does not match its digest"},
      {"a manifest changed on the server", yolkrise::testing::BundleManifest(tampered), tampered,
       "manifest does not match the digest of the catalogue"},
  };
  for (const Case& c : cases) {
    yolkrise::testing::LocalHttpServer server;
    yolkrise::testing::ServeBundle(server, "/cdn/capes", c.served, c.files);
    server.Start();
    WriteCatalogue(100, engine::Sha256Hex(m_manifest), "capes", server.Url("/cdn/capes"));
    Addressables::Reset();
    auto loaded = Addressables::LoadAssets("Skins/Cape");
    Finish(loaded);
    EXPECT_FALSE(loaded.Succeeded()) << c.what;
    EXPECT_NE(loaded.Error().find(c.reason), std::string::npos) << c.what << ": " << loaded.Error();
    EXPECT_FALSE(std::filesystem::exists(Addressables::CacheFolder() / "capes")) << c.what;
    // The refused bundle still counts as not downloaded, so the full 100 bytes are reported.
    EXPECT_EQ(Addressables::GetDownloadSize("Skins/Cape").Result(), 100) << c.what;
  }
}

TEST_F(AddressableAssets, BadCatalogueEntriesAreLeftOutWithALogLine) {
  yolkrise::testing::ServeBundle(m_server, "/cdn/capes", m_manifest, kRemote);
  engine::LogCapture log;
  WriteCatalogue(100, engine::Sha256Hex(m_manifest), "../escape");
  // The first query reads the catalogue, which is why the log lines are checked after it.
  EXPECT_TRUE(Addressables::LoadResourceLocations("Skins/Sneaky").Result().empty());
  EXPECT_TRUE(log.Contains("bundle 0 is left out"));
  EXPECT_TRUE(log.Contains("asset 3 is left out"));
  // No frames are run: with its bundle left out, the load fails at once.
  auto cape = Addressables::LoadAssets("Skins/Cape");
  EXPECT_FALSE(cape.Succeeded());
  EXPECT_NE(cape.Error().find("unknown bundle '../escape'"), std::string::npos) << cape.Error();
  EXPECT_FALSE(std::filesystem::exists(m_data.Path() / "escape"));

  std::filesystem::remove(m_assets.Path() / "catalogue.json");
  // Without this the catalogue read earlier would still be in use, and the missing file would go
  // unnoticed.
  Addressables::Reset();
  auto none = Addressables::LoadResourceLocations("Skins/Bird");
  EXPECT_FALSE(none.Succeeded());
  EXPECT_NE(none.Error().find("no asset catalogue"), std::string::npos);
}

}  // namespace
