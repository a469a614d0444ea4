/*
 * Writes small asset bundles to temporary folders, loads them and checks the lookups and the
 * refusals. A bundle is a folder with a manifest that gives each file's size and digest; loading
 * returns the bundle, or null with a reason in the error text. The refusal test damages one thing
 * in a good bundle at a time and looks for the matching reason. The last test covers the checks on
 * names and relative paths.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/assets/asset_bundle.hpp"
#include "engine/io/safe_path.hpp"
#include "engine/scene/prefab.hpp"
#include "engine/serialization/json_fields.hpp"
#include "tests/support/asset_bundle_files.hpp"
#include "tests/support/temp_dir.hpp"

namespace {

using engine::AssetBundle;
using engine::TextAsset;
using yolkrise::testing::BundleFile;

// Two text assets share the name "Bird", and one asset is of another kind, so lookups must heed
// both order and kind.
const std::vector<BundleFile> kFiles{
    {"Bird", "Text", "bird.txt", "a bird"},
    {"Cape", "Text", "capes/cape.txt", "a cape"},
    {"Bird", "Text", "bird2.txt", "another bird"},
    {"Hat", "Prefab", "hat.json", R"({"name": "Hat"})"},
};

TEST(AssetBundle, ReadsEveryListedAssetAndFindsThemByNameAndKind) {
  yolkrise::testing::TempDir temp;
  yolkrise::testing::WriteBundle(temp.Path() / "skins", kFiles);
  std::string error;
  std::shared_ptr<AssetBundle> bundle = AssetBundle::LoadFromFolder(temp.Path() / "skins", error);
  ASSERT_TRUE(bundle) << error;
  EXPECT_EQ(bundle->Name(), "skins");
  ASSERT_EQ(bundle->Assets().size(), 4u);
  // Of the two assets named "Bird" the one listed first is returned.
  std::shared_ptr<TextAsset> bird = bundle->LoadAsset<TextAsset>("Bird");
  ASSERT_TRUE(bird);
  EXPECT_EQ(bird->bytes, "a bird");
  // The name exists but the kind does not fit, which gives null just as an unknown name does.
  EXPECT_EQ(bundle->LoadAsset<int>("Bird"), nullptr);
  EXPECT_EQ(bundle->LoadAllAssets<TextAsset>().size(), 3u);
  EXPECT_EQ(bundle->LoadAsset<engine::Prefab>("Hat")->Root()["name"], "Hat");
  EXPECT_EQ(bundle->LoadAsset<TextAsset>("Hat"), nullptr);
  // Unload empties the bundle for later lookups; the shared pointer taken before keeps its own
  // asset alive.
  bundle->Unload();
  EXPECT_EQ(bundle->LoadAsset<TextAsset>("Cape"), nullptr);
  EXPECT_EQ(bird->bytes, "a bird");  // what was taken stays
}

// Every file is checked before anything is used; one bad file refuses the whole bundle.
TEST(AssetBundle, RefusesAnyFileThatIsNotWhatTheManifestSays) {
  // The damage is done to a correctly written bundle just before loading, and the reason need only
  // be a part of the error text.
  struct Case {
    const char* what;
    std::function<void(const std::filesystem::path&)> damage;
    std::string reason;
  };
  // "A bird" has the same six bytes' length as the original, so only the digest can catch it. "a
  // cape!" has seven, and the error names the size instead.
  const std::vector<Case> cases{
      {"changed bytes of the same size",
       [](const auto& f) { std::ofstream(f / "bird.txt", std::ios::binary) << "A bird"; }, "does not match its digest"},
      {"a longer file", [](const auto& f) { std::ofstream(f / "capes/cape.txt", std::ios::binary) << "a cape!"; },
       "has 7 bytes, not 6"},
      {"a missing file", [](const auto& f) { std::filesystem::remove(f / "bird2.txt"); }, "cannot be read"},
      {"a file outside the bundle",
       [](const auto& f) {
         // The path leads out of the folder, and the expected reason speaks of the place, not of a
         // file that could not be read.
         std::ofstream(f / "manifest.json") << R"({"assets": [{"name": "x", "type": "Text", "file": "../x.txt",
             "size": 0, "sha256": "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"}]})";
       },
       "file inside the bundle"},
      {"a kind no loader knows",
       [](const auto& f) { yolkrise::testing::WriteBundle(f, {{"x", "Script", "x.bin", "code"}}); },
       "unknown asset type 'Script'"},
      {"no manifest", [](const auto& f) { std::filesystem::remove(f / "manifest.json"); }, "no bundle manifest"},
      {"a prefab that is no object",
       [](const auto& f) { yolkrise::testing::WriteBundle(f, {{"x", "Prefab", "x.json", "[1, 2]"}}); },
       "a prefab must be a JSON object"},
  };
  for (const Case& c : cases) {
    yolkrise::testing::TempDir temp;
    const auto folder = temp.Path() / "skins";
    yolkrise::testing::WriteBundle(folder, kFiles);
    c.damage(folder);
    std::string error;
    EXPECT_EQ(AssetBundle::LoadFromFolder(folder, error), nullptr) << c.what;
    EXPECT_NE(error.find(c.reason), std::string::npos) << c.what << ": " << error;
  }
}

TEST(SafePath, PlainNamesAndContainedPaths) {
  // Only exactly "." and ".." are special, so three dots are a plain name.
  for (const char* name : {"skins", "a.b", "..."}) EXPECT_TRUE(engine::IsPlainName(name)) << name;
  for (const char* name : {"", ".", "..", "a/b", "a\\b", "/"}) EXPECT_FALSE(engine::IsPlainName(name)) << name;
  for (const char* path : {"a.txt", "a/b/c.txt"}) EXPECT_TRUE(engine::IsContainedRelativePath(path)) << path;
  // Empty parts, as in "a//b" and "a/", are refused, and so is "./a", though it would stay inside.
  // Backslashes are refused too, whether or not the platform treats them as separators.
  for (const char* path : {"", "/etc/passwd", "a/../../b", "..", "a//b", "a/", "./a", "a\\..\\b"})
    EXPECT_FALSE(engine::IsContainedRelativePath(path)) << path;
}

}  // namespace
