/*
 * Checks loading JSON resources by path into typed records: defaults for absent fields, one shared
 * instance while it is in use, a fresh read after unloading, and reports for bad paths and values.
 * The fixture points the resource root at a temporary directory and captures the log; a test
 * writes its files there before it loads them.
 */
#include <gtest/gtest.h>

#include "engine/log/log.hpp"
#include "engine/scene/asset_ref.hpp"
#include "engine/scene/record_resource.hpp"
#include "engine/scene/resources.hpp"
#include "tests/support/scene_files.hpp"
#include "tests/support/temp_dir.hpp"

namespace {

// The initial values matter: they are what a field keeps when the file leaves it out or gives it a
// value of the wrong type.
struct Settings {
  std::string Version = "0";
  int VersionCode = 0;
  engine::AssetRef<engine::Prefab> Splash;
};
template <class V>
void Fields(V& v, Settings& s) {
  v("Version", s.Version);
  v("VersionCode", s.VersionCode);
  v("Splash", s.Splash);
}

class ResourcesTest : public ::testing::Test {
 protected:
  void Write(const std::string& relative, std::string_view text) {
    yolkrise::testing::WriteTextFile(m_dir.Path() / relative, text);
  }
  yolkrise::testing::TempDir m_dir;
  // Has to be declared after m_dir, whose path it takes; being destroyed in reverse order, it also
  // goes before the directory does.
  yolkrise::testing::ScopedResourcesRoot m_root{m_dir.Path()};
  engine::LogCapture m_log;
};

TEST_F(ResourcesTest, LoadsRecordsOverTheirDefaultsAndSharesThem) {
  Write("PlayerSettings.json", R"({"Version": "1.3", "Splash": {"asset": "Prefabs/Logo"}})");
  Write("Prefabs/Logo.json", R"({"name": "Logo"})");
  const auto settings = engine::Resources::Load<Settings>("PlayerSettings");
  ASSERT_TRUE(settings);
  EXPECT_EQ(settings->Version, "1.3");
  EXPECT_EQ(settings->VersionCode, 0);
  const auto logo = settings->Splash.Load();
  ASSERT_TRUE(logo);
  EXPECT_EQ(logo->Root()["name"], "Logo");
  EXPECT_EQ(logo->File(), "Prefabs/Logo.json");

  settings->VersionCode = 12;  // the same instance is answered while someone holds it
  EXPECT_EQ(engine::Resources::Load<Settings>("PlayerSettings")->VersionCode, 12);
}

TEST_F(ResourcesTest, UnusedResourcesAreDroppedAndReadAgain) {
  Write("PlayerSettings.json", R"({"VersionCode": 3})");
  // The result is a temporary that dies with this statement, so nobody holds the record when
  // unused assets are dropped. The 99 goes with it and the file's 3 is read again.
  engine::Resources::Load<Settings>("PlayerSettings")->VersionCode = 99;
  engine::Resources::UnloadUnusedAssets();
  EXPECT_EQ(engine::Resources::Load<Settings>("PlayerSettings")->VersionCode, 3);
}

struct BadCase {
  const char* path;
  const char* file;
  const char* report;
};

void PrintTo(const BadCase& c, std::ostream* os) { *os << c.path; }

class ResourcesBad : public ResourcesTest, public ::testing::WithParamInterface<BadCase> {};

TEST_P(ResourcesBad, AnswerNoneAndLog) {
  // An empty file name means that nothing is written. Otherwise the file gets JSON that is cut off
  // after a key.
  if (*GetParam().file) Write(GetParam().file, "{\"Version\": ");
  EXPECT_EQ(engine::Resources::Load<Settings>(GetParam().path), nullptr);
  EXPECT_TRUE(m_log.Contains(GetParam().report)) << GetParam().report;
}

// The last two paths, one climbing out of the root and one absolute, must be reported as refused
// and not as missing.
INSTANTIATE_TEST_SUITE_P(
    Resources, ResourcesBad,
    ::testing::Values(BadCase{"Missing", "", "Resource 'Missing' not found"},
                      BadCase{"Broken", "Broken.json", "Resource 'Broken' (Broken.json): not valid JSON"},
                      BadCase{"../secret", "", "Resource path '../secret' is refused"},
                      BadCase{"/etc/passwd", "", "Resource path '/etc/passwd' is refused"}));

TEST_F(ResourcesTest, WrongValuesAndMissingAssetsAreReportedAndTheRestLoads) {
  Write("PlayerSettings.json", R"({"Version": 13, "VersionCode": 4, "Splash": {"asset": "Prefabs/Gone"}})");
  const auto settings = engine::Resources::Load<Settings>("PlayerSettings");
  ASSERT_TRUE(settings);
  EXPECT_EQ(settings->Version, "0");
  EXPECT_EQ(settings->VersionCode, 4);
  // An asset that cannot be found leaves the reference empty, while the record around it still
  // loads.
  EXPECT_TRUE(settings->Splash.Empty());
  EXPECT_TRUE(m_log.Contains("Resource 'PlayerSettings' (PlayerSettings.json): $.Version: expected a string"));
  EXPECT_TRUE(m_log.Contains("$.Splash: asset 'Prefabs/Gone' not found"));
}

}  // namespace
