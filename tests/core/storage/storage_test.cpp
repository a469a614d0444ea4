/*
 * Exercises the storage layer on real files: folder paths, file helpers, the JSON writer and
 * reader with their asynchronous forms, and the parsed server reply. Tests that touch the disk
 * open a PersistentSandbox first and take their paths from its data folder. Synchronous calls
 * report through a bool, an empty optional or an exception. Asynchronous ones run on the shared
 * thread pool and hand results back through futures, so a test waits for the pool and then drains
 * GlobalDispatcher before it checks them.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <thread>

#include "core/storage/file_utility.hpp"
#include "core/storage/json_file_reader.hpp"
#include "core/storage/json_file_writer.hpp"
#include "core/storage/server_response.hpp"
#include "core/storage/storage_paths.hpp"
#include "core/threading/global_dispatcher.hpp"
#include "engine/io/file_io.hpp"
#include "engine/serialization/json_fields.hpp"
#include "engine/threading/thread_pool.hpp"
#include "engine/log/log.hpp"
#include "tests/support/persistent_sandbox.hpp"

namespace {

namespace fs = std::filesystem;
using vantrel::runtime::FileUtility;
using vantrel::runtime::JsonFileReader;
using vantrel::runtime::JsonFileWriter;
using vantrel::runtime::StoragePaths;
using yolkrise::testing::PersistentSandbox;

// Sample record whose defaults, -1 and "none", differ from the values in the test JSON, so a field
// that was left alone can be told from one that was read.
struct Reply {
  int Code = -1;
  std::string Text = "none";
  std::vector<int> Items;
};
// One field list serves both directions. The strings are the JSON keys, and their order here is
// the order in which Serialize writes them.
template <class V>
void Fields(V& v, Reply& r) {
  v("Code", r.Code);
  v("Text", r.Text);
  v("Items", r.Items);
}

// The folder names are written out because they form the layout on disk: a changed name would make
// the game look for existing data somewhere else.
TEST(StoragePaths, LieInThePersistentDataFolder) {
  PersistentSandbox sandbox;
  EXPECT_EQ(StoragePaths::RootDirectory(), sandbox.DataPath().string());
  EXPECT_EQ(StoragePaths::ConfigCachePath(), (sandbox.DataPath() / "baboy").string());
  EXPECT_EQ(StoragePaths::AppUpdateConfigCachePath(), (sandbox.DataPath() / "VrAppUpdate").string());
  EXPECT_EQ(StoragePaths::CrossPromoConfigCachePath(), (sandbox.DataPath() / "CrossPromo").string());
  EXPECT_EQ(StoragePaths::UserSavePath(), (sandbox.DataPath() / "bayani").string());
  EXPECT_EQ(StoragePaths::AuthPath(), (sandbox.DataPath() / "oth").string());
  EXPECT_EQ(FileUtility::GetRootDirectory(), sandbox.DataPath().string());
}

TEST(FileUtility, FoldersFilesAndDeletion) {
  PersistentSandbox sandbox;
  const std::string file = (sandbox.DataPath() / "a" / "b" / "c.txt").string();
  // Takes the path of a file and creates the folders above it. "c.txt" itself is not created,
  // which is why it can be opened as a file further down.
  EXPECT_TRUE(FileUtility::CreateDirectory(file));
  EXPECT_TRUE(FileUtility::IsDirectoryExist((sandbox.DataPath() / "a" / "b").string()));
  // The trailing separator stays, and a path without a separator gives an empty string.
  EXPECT_EQ(FileUtility::RemoveFileName("x/y/c.txt"), "x/y/");
  EXPECT_EQ(FileUtility::RemoveFileName("c.txt"), "");
  // The temporary stream is closed at the end of this statement, so the file is complete before
  // the next check.
  std::ofstream(file) << "x";
  EXPECT_TRUE(FileUtility::IsFileExist(file));
  EXPECT_FALSE(FileUtility::IsFileExist((sandbox.DataPath() / "a").string()));
  EXPECT_EQ(FileUtility::GetFiles((sandbox.DataPath() / "a" / "b").string()), std::vector<std::string>{file});
  // A missing folder yields an empty list, not an exception.
  EXPECT_TRUE(FileUtility::GetFiles((sandbox.DataPath() / "missing").string()).empty());

  struct Case {
    std::string path;
    bool success;
  };
  // The order matters: the first case deletes the file, and the second then finds it missing. That
  // still counts as success as long as the folder exists.
  const Case cases[] = {
      {file, true},                                               // an existing file
      {file, true},                                               // now missing, folder exists
      {(sandbox.DataPath() / "nofolder" / "x").string(), false},  // the folder is missing
      {(sandbox.DataPath() / "a").string(), false},               // a folder is not a file
  };
  for (const auto& c : cases) {
    bool called = false;
    // The callback has run by the time Delete returns, so it may capture locals by reference and
    // "called" can be checked straight away.
    FileUtility::Delete(c.path, [&](bool ok, std::exception_ptr failure) {
      called = true;
      EXPECT_EQ(ok, c.success) << c.path;
      // The exception pointer is null exactly when the deletion succeeded.
      EXPECT_EQ(failure == nullptr, c.success) << c.path;
    });
    EXPECT_TRUE(called);
  }
  EXPECT_FALSE(FileUtility::IsFileExist(file));
}

TEST(JsonFileWriter, WritesIntoNewFoldersAndLeavesNoTemporaryFile) {
  PersistentSandbox sandbox;
  const fs::path target = sandbox.DataPath() / "deep" / "file.json";
  // The folder "deep" does not exist yet, so the writer has to create it. The two escaped bytes
  // are one non-ASCII character in UTF-8 and must come back unchanged.
  ASSERT_TRUE(JsonFileWriter::WriteText(target.string(), "{\"a\":\"\xc3\xa9\"}"));
  EXPECT_EQ(engine::ReadWholeFile(target), "{\"a\":\"\xc3\xa9\"}");  // UTF-8, no byte-order mark
  // Appending to the path gives "file.json.qtw", a sibling of the target, which must be gone after
  // a successful write.
  EXPECT_FALSE(fs::exists(fs::path(target) += ".qtw"));
  Reply reply;
  reply.Code = 3;
  const fs::path recordFile = sandbox.DataPath() / "reply.json";
  ASSERT_TRUE(JsonFileWriter::Serialize(recordFile.string(), reply));
  // Pins the exact text: compact, in the order of the field list, with untouched defaults and the
  // empty list written out.
  EXPECT_EQ(engine::ReadWholeFile(recordFile), R"({"Code":3,"Text":"none","Items":[]})");
}

TEST(JsonFileWriter, AFailedSafeWriteReportsFalseAndKeepsTheOldFile) {
  PersistentSandbox sandbox;
  const fs::path target = sandbox.DataPath() / "baboy";
  ASSERT_TRUE(JsonFileWriter::WriteText(target.string(), "old"));
  // A folder occupying the temporary name blocks the write before the target is touched, so the
  // old content survives.
  fs::create_directory(fs::path(target) += ".qtw");  // the temporary file cannot be made
  engine::LogCapture log;
  EXPECT_FALSE(JsonFileWriter::WriteText(target.string(), "new"));
  EXPECT_EQ(log.CountAtLeast(engine::LogLevel::Exception), 1);
  EXPECT_EQ(engine::ReadWholeFile(target), "old");
}

TEST(JsonFileReader, ReadsRecordsAndReportsWhatItCannot) {
  PersistentSandbox sandbox;
  // Empty text means "no value" and does not throw, unlike the malformed inputs further down.
  EXPECT_FALSE(JsonFileReader::DeserializeObjectFromJson<Reply>(""));
  // An unknown key is ignored, and an absent one leaves the default in place.
  const auto reply = JsonFileReader::DeserializeObjectFromJson<Reply>(R"({"Code": 5, "Unknown": 1})");
  ASSERT_TRUE(reply);
  EXPECT_EQ(reply->Code, 5);
  EXPECT_EQ(reply->Text, "none");

  // The first text is incomplete JSON. The other three are valid JSON but not objects, so they
  // cannot fill a record and are refused as well.
  for (const char* bad : {"{", "[1]", "null", "7"})
    EXPECT_THROW(JsonFileReader::DeserializeObjectFromJson<Reply>(bad), vantrel::runtime::JsonReadError) << bad;
  EXPECT_THROW(JsonFileReader::ReadFile((sandbox.DataPath() / "missing").string()), vantrel::runtime::JsonReadError);
  EXPECT_THROW(JsonFileReader::Deserialize<Reply>((sandbox.DataPath() / "missing").string()),
               vantrel::runtime::JsonReadError);

  // A value of the wrong type keeps the field's value and is logged with its path.
  engine::LogCapture log;
  Reply kept;
  // 9 differs from the default of -1, so the check shows that the previous value was kept and not
  // reset.
  kept.Code = 9;
  // Fills an existing object in place. The bad "Code" does not stop "Text" from being read.
  JsonFileReader::DeserializeConfigAssetFromJson(R"({"Code": "x", "Text": "t"})", kept);
  EXPECT_EQ(kept.Code, 9);
  EXPECT_EQ(kept.Text, "t");
  EXPECT_TRUE(log.Contains("$.Code: expected an integer"));
}

TEST(JsonFileAsync, WorkRunsOnAWorkerAndResultsComeBackOnTheMainThread) {
  using vantrel::threading::FutureState;
  using vantrel::threading::GlobalDispatcher;
  using vantrel::threading::IFuture;
  PersistentSandbox sandbox;
  // Called on the test thread, which the dispatcher then treats as the main thread.
  GlobalDispatcher::Init();
  const std::string path = (sandbox.DataPath() / "cache" / "reply.json").string();
  // The worker may finish before the callback is added, which then runs at once; either way it
  // runs once, on the main thread.
  std::vector<bool> written;
  std::vector<std::thread::id> ranOn;
  JsonFileWriter::WriteTextAsync(path, R"({"Code": 11})")->OnComplete([&](IFuture<bool>& f) {
    written.push_back(f.Value());
    ranOn.push_back(std::this_thread::get_id());
  });
  // The pool has to be idle before the drain, otherwise the worker might queue its callback after
  // RunQueue has already returned.
  engine::ThreadPool::Shared().WaitIdle();
  GlobalDispatcher::RunQueue();
  EXPECT_EQ(written, std::vector<bool>{true});
  EXPECT_EQ(ranOn, std::vector<std::thread::id>{std::this_thread::get_id()});

  const auto read = JsonFileReader::DeserializeAsync<Reply>(path);
  // The call itself does not throw for a missing file; the failure shows up later as the future's
  // Error state.
  const auto missing = JsonFileReader::DeserializeAsync<Reply>(path + ".missing");
  Reply asset;
  // Reads into the caller's object and delivers its address, so "asset" has to stay alive until
  // the future has completed.
  const auto overwrite = JsonFileReader::DeserializeConfigAssetAsync(path, asset);
  engine::ThreadPool::Shared().WaitIdle();
  GlobalDispatcher::RunQueue();
  ASSERT_EQ(read->State(), FutureState::Success);
  EXPECT_EQ(read->Value().Code, 11);
  EXPECT_EQ(missing->State(), FutureState::Error);
  ASSERT_EQ(overwrite->State(), FutureState::Success);
  EXPECT_EQ(overwrite->Value(), &asset);
  EXPECT_EQ(asset.Code, 11);
  GlobalDispatcher::Reset();
}

TEST(JsonServerResponse, ParsesTheReplyOnceAndToleratesGarbage) {
  const vantrel::runtime::JsonServerResponse<Reply> good(R"({"Code": 200, "Items": [1, 2]})");
  // The constructor takes the raw text, and GetResponse gives access to the parsed record.
  ASSERT_TRUE(good.GetResponse());
  EXPECT_EQ(good.GetResponse()->Items, (std::vector<int>{1, 2}));
  // Text that is not JSON, such as an HTML error page, gives an empty response where the reader
  // would throw; so does an empty body.
  EXPECT_FALSE(vantrel::runtime::JsonServerResponse<Reply>("<html>").GetResponse());
  EXPECT_FALSE(vantrel::runtime::JsonServerResponse<Reply>("").GetResponse());
}

}  // namespace
