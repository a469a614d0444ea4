#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/io/file_io.hpp"
#include "tests/support/temp_dir.hpp"

namespace {

namespace fs = std::filesystem;
using yolkrise::testing::TempDir;

void WriteRaw(const fs::path& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }

TEST(AtomicWrite, ReplacesTheFileAndLeavesNoTemporaryBehind) {
  TempDir dir;
  const fs::path target = dir.Path() / "save";
  WriteRaw(target, "old");
  ASSERT_TRUE(engine::WriteFileAtomically(target, "new content", ".qtw"));
  EXPECT_EQ(engine::ReadWholeFile(target), "new content");
  EXPECT_FALSE(fs::exists(dir.Path() / "save.qtw"));
  // Binary bytes and empty content survive as they are.
  const std::string binary("\0\xff\x01", 3);
  ASSERT_TRUE(engine::WriteFileAtomically(target, binary));
  EXPECT_EQ(engine::ReadWholeFile(target), binary);
  ASSERT_TRUE(engine::WriteFileAtomically(target, ""));
  EXPECT_EQ(engine::ReadWholeFile(target), "");
}

TEST(AtomicWrite, EveryFailureKeepsTheOldFile) {
  TempDir dir;
  const fs::path target = dir.Path() / "save";
  WriteRaw(target, "old");

  // The temporary file cannot be created: a folder is in its place.
  fs::create_directory(dir.Path() / "save.qtw");
  const auto blocked = engine::WriteFileAtomically(target, "new", ".qtw");
  EXPECT_FALSE(blocked);
  EXPECT_NE(blocked.error.find("cannot create"), std::string::npos) << blocked.error;
  EXPECT_EQ(engine::ReadWholeFile(target), "old");
  fs::remove(dir.Path() / "save.qtw");

  // The rename fails: the target is a folder that is not empty.
  const fs::path folderTarget = dir.Path() / "folder";
  fs::create_directory(folderTarget);
  WriteRaw(folderTarget / "inside", "x");
  const auto renamed = engine::WriteFileAtomically(folderTarget, "new");
  EXPECT_FALSE(renamed);
  EXPECT_NE(renamed.error.find("cannot replace"), std::string::npos) << renamed.error;
  EXPECT_TRUE(fs::is_directory(folderTarget));
  EXPECT_FALSE(fs::exists(dir.Path() / "folder.tmp"));
}

TEST(AtomicWrite, AWriteThatRunsOutOfSpaceKeepsTheOldFile) {
  TempDir dir;
  const fs::path target = dir.Path() / "save";
  WriteRaw(target, "old");
  // A file-size limit makes write(2) fail part way, as a full disk does. The limit is set in
  // a child so that it cannot affect the test process.
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{4096, 4096};
    setrlimit(RLIMIT_FSIZE, &limit);
    const auto result = engine::WriteFileAtomically(target, std::string(100000, 'x'));
    _exit(!result && result.error.find("cannot write") != std::string::npos ? 0 : 1);
  }
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(engine::ReadWholeFile(target), "old");
  EXPECT_FALSE(fs::exists(dir.Path() / "save.tmp"));
}

TEST(ReadWholeFile, AMissingFileIsNothingWithAReason) {
  TempDir dir;
  std::string error;
  EXPECT_FALSE(engine::ReadWholeFile(dir.Path() / "missing", &error));
  EXPECT_NE(error.find("missing"), std::string::npos);
}

}  // namespace
