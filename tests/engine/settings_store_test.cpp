/*
 * Checks a settings store that holds typed values in memory and writes them to a JSON file on
 * Save. The tests mostly open a second store on the same path, since what that one reads must have
 * come from the file and not from the first store's memory. Damaged and oversized files are moved
 * to a ".broken" name beside the original, and a blocked save is retried. The last test covers the
 * process-wide pointer to the installed store.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/io/file_io.hpp"
#include "engine/log/log.hpp"
#include "engine/settings/settings_store.hpp"
#include "tests/support/temp_dir.hpp"

namespace {

namespace fs = std::filesystem;
using engine::SettingsStore;
using yolkrise::testing::TempDir;

TEST(SettingsStore, ValuesSurviveASaveAndReopen) {
  TempDir dir;
  // The "nested" folder doesn't exist yet, so Save has to create it.
  const fs::path file = dir.Path() / "nested" / "settings.json";
  {
    SettingsStore store(file);
    store.SetInt("count", -7);
    // 0.1 has no exact binary form, and the check after reopening is for equality, so the file
    // must keep enough digits to give back the same float.
    store.SetFloat("volume", 0.1f);
    // The two escaped bytes are one UTF-8 character, which has to come back unchanged.
    store.SetString("name", "h\xc3\xa9llo");
    store.SetString("kind", "text");
    store.SetInt("kind", 3);  // a new kind replaces the old one
    ASSERT_TRUE(store.Save());
  }
  SettingsStore store(file);
  EXPECT_EQ(store.GetInt("count"), -7);
  EXPECT_EQ(store.GetFloat("volume"), 0.1f);
  EXPECT_EQ(store.GetString("name"), "h\xc3\xa9llo");
  EXPECT_EQ(store.GetInt("kind"), 3);
  // The key exists as an int, so asking for text gives the fallback; the earlier "text" value must
  // not have stayed in the file beside it.
  EXPECT_EQ(store.GetString("kind", "none"), "none");
  EXPECT_EQ(store.GetFloat("count", 2.5f), 2.5f);  // another kind reads as the fallback
  EXPECT_EQ(store.GetInt("missing", 9), 9);
  EXPECT_TRUE(store.HasKey("name"));
  EXPECT_FALSE(store.HasKey("missing"));
}

TEST(SettingsStore, NothingReachesTheFileBeforeSave) {
  TempDir dir;
  const fs::path file = dir.Path() / "settings.json";
  SettingsStore store(file);
  store.SetInt("a", 1);
  EXPECT_FALSE(fs::exists(file));
  // A temporary store opened on the path sees what is on disk: the fallback 0 before the save, 1
  // after it.
  EXPECT_EQ(SettingsStore(file).GetInt("a", 0), 0);
  ASSERT_TRUE(store.Save());
  EXPECT_EQ(SettingsStore(file).GetInt("a", 0), 1);
}

TEST(SettingsStore, DeleteOneAndDeleteAll) {
  TempDir dir;
  const fs::path file = dir.Path() / "settings.json";
  SettingsStore store(file);
  store.SetInt("a", 1);
  store.SetInt("b", 2);
  store.DeleteKey("a");
  EXPECT_FALSE(store.HasKey("a"));
  EXPECT_TRUE(store.HasKey("b"));
  // Saving while "b" is still there puts it in the file, so its absence at the end shows that
  // DeleteAll reached the disk.
  ASSERT_TRUE(store.Save());
  store.DeleteAll();
  ASSERT_TRUE(store.Save());
  SettingsStore reopened(file);
  EXPECT_FALSE(reopened.HasKey("b"));
}

TEST(SettingsStore, ADamagedFileIsLoggedKeptAsideAndReadAsEmpty) {
  TempDir dir;
  const fs::path file = dir.Path() / "settings.json";
  // The number is 1 when the readable entries survive. In the last case "ok" is kept, while "big"
  // exceeds the largest 32-bit int (2147483647), "text" is not a number and "float" is not an
  // object; together they still give a single warning.
  const std::pair<const char*, int> cases[] = {
      {"{broken", 0},                                                       // not JSON
      {"[1, 2]", 0},                                                        // not an object
      {R"({"int": {"ok": 4, "big": 99999999999, "text": "x"}, "float": 3})", 1},  // damaged entries
  };
  for (const auto& [text, kept] : cases) {
    // The temporary stream closes at the end of the statement, so the whole text is on disk before
    // the store opens it.
    std::ofstream(file) << text;
    // Must exist before the store, which logs while it is being constructed; a new capture per
    // case keeps the count at one.
    engine::LogCapture log;
    SettingsStore store(file);
    EXPECT_EQ(log.CountAtLeast(engine::LogLevel::Warning), 1) << text;
    EXPECT_EQ(store.HasKey("ok"), kept == 1) << text;
    if (kept == 0) {
      // The operator appends to a temporary copy of the path, giving "settings.json.broken" and
      // leaving file as it was. The second case finds its own text there, so an earlier set-aside
      // file is replaced.
      EXPECT_EQ(engine::ReadWholeFile(fs::path(file) += ".broken"), text);
    }
  }
}

// A file far larger than settings take (valid JSON all the same) is not read: it is set aside,
// and the next save writes a fresh, small file.
TEST(SettingsStore, AnOversizedFileIsSetAsideUnreadAndAFreshOneWritten) {
  TempDir dir;
  const fs::path file = dir.Path() / "settings.json";
  // The padding alone is as long as the limit, so the text around it takes the file over. The
  // "name" entry is valid and would be found if the file were read.
  const std::string huge = R"({"string": {"padding": ")" + std::string(SettingsStore::kMostFileBytes, 'x') + R"(", "name": "kept?"}})";
  std::ofstream(file) << huge;
  engine::LogCapture log;
  SettingsStore store(file);
  EXPECT_TRUE(log.Contains("set aside as settings.json.broken"));
  EXPECT_FALSE(store.HasKey("name"));
  EXPECT_EQ(fs::file_size(fs::path(file) += ".broken"), huge.size());
  store.SetInt("a", 1);
  ASSERT_TRUE(store.Save());
  EXPECT_LT(fs::file_size(file), 1024u);
  EXPECT_EQ(SettingsStore(file).GetInt("a"), 1);
}

TEST(SettingsStore, AFailedSaveKeepsTheChangesForTheNextOne) {
  TempDir dir;
  const fs::path file = dir.Path() / "settings.json";
  SettingsStore store(file);
  store.SetInt("a", 1);
  // A directory under the temporary file's name keeps Save from opening a file there.
  fs::create_directory(fs::path(file) += ".tmp");  // blocks the temporary file
  engine::LogCapture log;
  EXPECT_FALSE(store.Save());
  EXPECT_TRUE(log.Contains("Settings store not saved"));
  fs::remove(fs::path(file) += ".tmp");
  // Nothing is set again before this save, so the value written is the one that stayed in memory.
  EXPECT_TRUE(store.Save());
  EXPECT_EQ(SettingsStore(file).GetInt("a"), 1);
}

TEST(SettingsStore, InstalledIsNullUntilTheApplicationInstallsOne) {
  TempDir dir;
  EXPECT_EQ(SettingsStore::Installed(), nullptr);
  SettingsStore store(dir.Path() / "s.json");
  SettingsStore::Install(&store);
  EXPECT_EQ(SettingsStore::Installed(), &store);
  // The installed pointer refers to a local store, so it is cleared before that store goes out of
  // scope; left in place it would dangle and break the null check above for a later run in the
  // same process.
  SettingsStore::Install(nullptr);
  EXPECT_EQ(SettingsStore::Installed(), nullptr);
}

}  // namespace
