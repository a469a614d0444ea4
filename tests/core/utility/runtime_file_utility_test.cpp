/*
 * Exercises the file helpers on a real temporary folder held by the fixture. Failures are expected
 * as return values, with one exception-level log entry each, which LogCapture counts. A capture is
 * created just before the failing call, so earlier steps cannot add to its count.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "core/utility/runtime_file_utility.hpp"
#include "engine/log/log.hpp"
#include "engine/platform/paths.hpp"
#include "tests/support/temp_dir.hpp"

namespace {

namespace fs = std::filesystem;
using vantrel::runtime::RuntimeFileUtility;

// The temporary stream closes at the end of the statement, so the file is on disk before the next
// line looks for it. The parent folder must already exist, since opening the stream does not
// create it.
void Touch(const fs::path& file) { std::ofstream(file) << "x"; }

class RuntimeFileUtilityTest : public ::testing::Test {
 protected:
  // This body runs before m_dir is destroyed, so the engine's paths stop pointing at the folder
  // first.
  ~RuntimeFileUtilityTest() override { engine::Paths::Reset(); }
  yolkrise::testing::TempDir m_dir;
};

TEST_F(RuntimeFileUtilityTest, RootIsThePersistentDataFolder) {
  engine::Paths::SetPersistentDataPath(m_dir.Path());
  EXPECT_EQ(RuntimeFileUtility::GetRootDirectory(), m_dir.Path());
}

TEST_F(RuntimeFileUtilityTest, ListsOnlyTheFilesDirectlyInAFolder) {
  // Created in reverse order, so the sorted result below cannot simply follow creation order.
  Touch(m_dir.Path() / "b.log");
  Touch(m_dir.Path() / "a.log");
  RuntimeFileUtility::CreateDirectory(m_dir.Path() / "sub" / "deeper");
  Touch(m_dir.Path() / "sub" / "c.log");
  const auto files = RuntimeFileUtility::GetFiles(m_dir.Path());
  ASSERT_TRUE(files);
  // Neither the folder "sub" nor the file inside it appears: folders are left out and the listing
  // does not descend.
  EXPECT_EQ(*files, (std::vector<fs::path>{m_dir.Path() / "a.log", m_dir.Path() / "b.log"}));

  engine::LogCapture capture;
  EXPECT_FALSE(RuntimeFileUtility::GetFiles(m_dir.Path() / "missing"));
  EXPECT_EQ(capture.CountAtLeast(engine::LogLevel::Exception), 1);
}

TEST_F(RuntimeFileUtilityTest, CreatesTheFilesOwnFolderEvenWhenItsNameRepeatsInThePath) {
  // The folder name starts with the file name. Removing the text "save" from the path, instead of
  // its last component, would yield "_folder".
  const fs::path file = m_dir.Path() / "save_folder" / "save";
  RuntimeFileUtility::CreateDirectoryFromFile(file);
  EXPECT_TRUE(RuntimeFileUtility::IsDirectoryExist(m_dir.Path() / "save_folder"));
  EXPECT_FALSE(RuntimeFileUtility::IsDirectoryExist(m_dir.Path() / "_folder"));
  EXPECT_FALSE(RuntimeFileUtility::IsFileExist(file));
  Touch(file);
  EXPECT_TRUE(RuntimeFileUtility::IsFileExist(file));
  // Each check is true only for its own kind: an existing folder is no file, and an existing file
  // is no folder.
  EXPECT_FALSE(RuntimeFileUtility::IsFileExist(m_dir.Path() / "save_folder"));
  EXPECT_FALSE(RuntimeFileUtility::IsDirectoryExist(file));
}

TEST_F(RuntimeFileUtilityTest, DeleteAnswersFalseInsteadOfFailing) {
  const fs::path file = m_dir.Path() / "old.json";
  Touch(file);
  EXPECT_TRUE(RuntimeFileUtility::Delete(file));
  EXPECT_FALSE(fs::exists(file));
  EXPECT_TRUE(RuntimeFileUtility::Delete(file));  // nothing left to delete

  const fs::path folder = m_dir.Path() / "folder";
  RuntimeFileUtility::CreateDirectory(folder);
  // The file inside makes the folder non-empty, so Delete refuses it and must leave its content in
  // place.
  Touch(folder / "inside");
  engine::LogCapture capture;
  EXPECT_FALSE(RuntimeFileUtility::Delete(folder));
  EXPECT_TRUE(fs::exists(folder / "inside"));
  EXPECT_EQ(capture.CountAtLeast(engine::LogLevel::Exception), 1);
}

}  // namespace
