#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <fstream>
#include <functional>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/io/file_io.hpp"
#include "engine/log/log.hpp"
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

// A link planted under the temporary name is removed, never written through: what it points at
// keeps its content.
TEST(AtomicWrite, ALinkPlantedAsTheTemporaryIsNotFollowed) {
  TempDir dir;
  const fs::path outside = dir.Path() / "outside";
  WriteRaw(outside, "not the game's");
  const fs::path target = dir.Path() / "save";
  fs::create_symlink(outside, dir.Path() / "save.qtw");
  ASSERT_TRUE(engine::WriteFileAtomically(target, "progress", ".qtw"));
  EXPECT_EQ(engine::ReadWholeFile(target), "progress");
  EXPECT_EQ(engine::ReadWholeFile(outside), "not the game's");
  EXPECT_FALSE(fs::exists(fs::symlink_status(dir.Path() / "save.qtw")));
}

// Files written together can leave their folder's flush to the end: each is in place at once,
// every folder is noted once until flushed, and a temporary left by a killed run is made afresh.
TEST(AtomicWrite, FilesWrittenTogetherNoteEachFolderOnce) {
  TempDir dir;
  const fs::path other = dir.Path() / "other";
  fs::create_directory(other);
  WriteRaw(dir.Path() / "b.qtw", "left by a killed run");
  engine::WriteBatch batch;
  ASSERT_TRUE(engine::WriteFileAtomically(dir.Path() / "a", "first", ".qtw", &batch));
  ASSERT_TRUE(engine::WriteFileAtomically(dir.Path() / "b", "second", ".qtw", &batch));
  ASSERT_TRUE(engine::WriteFileAtomically(other / "c", "third", ".qtw", &batch));
  fs::create_directory(dir.Path() / "d.qtw");
  EXPECT_FALSE(engine::WriteFileAtomically(dir.Path() / "d", "blocked", ".qtw", &batch));
  EXPECT_EQ(batch.FoldersToFlush(), 2u);
  EXPECT_EQ(engine::ReadWholeFile(dir.Path() / "a"), "first");
  EXPECT_EQ(engine::ReadWholeFile(dir.Path() / "b"), "second");
  EXPECT_EQ(engine::ReadWholeFile(other / "c"), "third");
  EXPECT_FALSE(fs::exists(dir.Path() / "a.qtw"));
  EXPECT_FALSE(fs::exists(dir.Path() / "b.qtw"));
  batch.Flush();
  EXPECT_EQ(batch.FoldersToFlush(), 0u);
}

// A file rewritten often keeps its temporary as a spare: after each write it holds the version
// replaced, exactly (a shorter text leaves nothing of a longer one), and a link planted under
// its name is removed, never written through.
TEST(AtomicWrite, ASpareKeptBetweenWritesHoldsTheReplacedVersionAndNoLinkIsWrittenThrough) {
  TempDir dir;
  const fs::path target = dir.Path() / "save";
  const fs::path spare = dir.Path() / "save.qtw";
  const fs::path outside = dir.Path() / "outside";
  const auto write = [&](const std::string& text) {
    engine::WriteBatch batch(engine::WriteBatch::Temporaries::KeptAsSpares);
    ASSERT_TRUE(engine::WriteFileAtomically(target, text, ".qtw", &batch));
    EXPECT_EQ(batch.FoldersToFlush(), 1u);
  };
  write("first");
  EXPECT_FALSE(fs::exists(spare));  // nothing was replaced
  const struct {
    const char* text;
    const char* replaced;
  } versions[] = {{"the second, longer", "first"}, {"3", "the second, longer"}, {"fourth", "3"}};
  for (const auto& v : versions) {
    write(v.text);
    EXPECT_EQ(engine::ReadWholeFile(target), v.text);
    EXPECT_EQ(engine::ReadWholeFile(spare), v.replaced);
  }
  const std::function<void()> plants[] = {
      [&] { fs::create_hard_link(outside, spare); },
      [&] { fs::create_symlink(outside, spare); },
  };
  for (const auto& plant : plants) {
    WriteRaw(outside, "not the game's");
    fs::remove(spare);
    plant();
    write("after a link");
    EXPECT_EQ(engine::ReadWholeFile(target), "after a link");
    EXPECT_EQ(engine::ReadWholeFile(outside), "not the game's");
    fs::remove(outside);
  }
  // Two writes of one file in one batch: the second goes over the spare only once the first
  // swap is flushed, and the file holds the second.
  engine::WriteBatch batch(engine::WriteBatch::Temporaries::KeptAsSpares);
  ASSERT_TRUE(engine::WriteFileAtomically(target, "one", ".qtw", &batch));
  ASSERT_TRUE(engine::WriteFileAtomically(target, "two", ".qtw", &batch));
  EXPECT_EQ(engine::ReadWholeFile(target), "two");
  EXPECT_EQ(engine::ReadWholeFile(spare), "one");
}

// What is not a regular file is not replaced: a pipe, a device, a folder (directly or through a
// link); a link to a regular file is replaced by the file, its target left alone.
TEST(AtomicWrite, OnlyARegularFileIsReplaced) {
  TempDir dir;
  ASSERT_EQ(mkfifo((dir.Path() / "pipe").c_str(), 0644), 0);
  fs::create_directory(dir.Path() / "folder");
  fs::create_symlink("/dev/null", dir.Path() / "device");
  WriteRaw(dir.Path() / "regular", "old");
  fs::create_symlink(dir.Path() / "regular", dir.Path() / "linked");
  for (const char* refused : {"pipe", "folder", "device"}) {
    const auto result = engine::WriteFileAtomically(dir.Path() / refused, "png");
    EXPECT_FALSE(result) << refused;
    EXPECT_NE(result.error.find("not a regular file"), std::string::npos) << result.error;
  }
  EXPECT_EQ(fs::status(dir.Path() / "pipe").type(), fs::file_type::fifo);
  ASSERT_TRUE(engine::WriteFileAtomically(dir.Path() / "linked", "new"));
  EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(dir.Path() / "linked")));
  EXPECT_EQ(engine::ReadWholeFile(dir.Path() / "regular"), "old");
}

TEST(AppendToFile, AppendsAndRefusesALink) {
  TempDir dir;
  const fs::path log = dir.Path() / "events.jsonl";
  ASSERT_TRUE(engine::AppendToFile(log, "a\n"));
  ASSERT_TRUE(engine::AppendToFile(log, "b\n"));
  EXPECT_EQ(engine::ReadWholeFile(log), "a\nb\n");
  const fs::path outside = dir.Path() / "outside";
  WriteRaw(outside, "kept");
  fs::create_symlink(outside, dir.Path() / "linked.jsonl");
  EXPECT_FALSE(engine::AppendToFile(dir.Path() / "linked.jsonl", "c\n"));
  EXPECT_EQ(engine::ReadWholeFile(outside), "kept");
}

// A full disk fails every write: the first failure is told once, the others are marked as
// repeats for their callers to keep quiet, until a whole file is written again (an append to a
// file that exists proves nothing: it works in a folder where no file can be made).
TEST(WriteFailures, AreToldOnceUntilAWholeFileIsWrittenAgain) {
  TempDir dir;
  engine::LogCapture log;
  engine::InjectWriteFailure(ENOSPC);
  const auto first = engine::WriteFileAtomically(dir.Path() / "save", "a");
  const auto second = engine::WriteFileAtomically(dir.Path() / "other", "b");
  const auto appended = engine::AppendToFile(dir.Path() / "events", "c");
  EXPECT_FALSE(first.Ok() || second.Ok() || appended.Ok());
  EXPECT_FALSE(first.repeated);
  EXPECT_TRUE(second.repeated && appended.repeated);
  EXPECT_EQ(log.Count("Files cannot be written"), 1);
  EXPECT_NE(log.Lines().front().text.find("No space left on device"), std::string::npos);

  engine::InjectWriteFailure(0);
  ASSERT_TRUE(engine::AppendToFile(dir.Path() / "events", "c"));
  EXPECT_TRUE(engine::WritesAreFailing());
  ASSERT_TRUE(engine::WriteFileAtomically(dir.Path() / "save", "a"));
  EXPECT_FALSE(engine::WritesAreFailing());
  EXPECT_EQ(log.Count("Files can be written again"), 1);
  engine::InjectWriteFailure(EROFS);
  EXPECT_FALSE(engine::WriteFileAtomically(dir.Path() / "save", "a").repeated) << "a new fault is told again";
  EXPECT_EQ(log.Count("Files cannot be written"), 2);
}

TEST(ReadWholeFile, AMissingFileIsNothingWithAReason) {
  TempDir dir;
  std::string error;
  EXPECT_FALSE(engine::ReadWholeFile(dir.Path() / "missing", &error));
  EXPECT_NE(error.find("missing"), std::string::npos);
}

}  // namespace
