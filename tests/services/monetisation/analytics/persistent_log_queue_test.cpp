// The queued error reports against the stand-in backend and real files: what survives an
// offline run and a restart, the order of uploads, what a failure keeps, and what the
// folder's leftovers (unfinished writes, unreadable items, foreign files) become.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/io/file_io.hpp"
#include "engine/log/log.hpp"
#include "engine/time/wall_clock.hpp"
#include "services/monetisation/analytics/analytics_log_sender.hpp"
#include "services/monetisation/analytics/error_log_reporter.hpp"
#include "services/online/backend/service_log_upload.hpp"
#include "tests/support/log_upload_world.hpp"

namespace {

namespace fs = std::filesystem;
using vantrel::analytics::ErrorLogInfo;
using vantrel::analytics::ErrorLogReporter;
using vantrel::analytics::PersistentLogQueue;
using yolkrise::testing::StandInBackend;

class LogQueueTest : public ::testing::Test {
 protected:
  // The reporter goes first, while the folder and the backend in m_env still exist.
  void TearDown() override { m_reporter.reset(); }
  fs::path Folder() const { return m_env.dir.Path() / "Errors"; }
  std::vector<std::string> FileNames() const {
    std::vector<std::string> names;
    if (fs::exists(Folder()))
      for (const auto& entry : fs::directory_iterator(Folder())) names.push_back(entry.path().filename().string());
    // A directory iterator promises no order, so the names are sorted to make comparisons stable.
    // The order is that of text, which puts 100.log before 9.log.
    std::sort(names.begin(), names.end());
    return names;
  }
  static std::unique_ptr<vantrel::ServiceLogUpload> OnlineService() {
    return vantrel::ServiceLogUpload::ForEndpoint("ErrorLog");
  }
  // Nothing listens on port 9 of this machine: every request fails as a transport error.
  static std::unique_ptr<vantrel::ServiceLogUpload> OfflineService() {
    vantrel::Service service;
    service.Config = {"127.0.0.1:9", "vantrelLogs/submitError.php", "http"};
    return std::make_unique<vantrel::ServiceLogUpload>(std::move(service));
  }
  void Start(std::unique_ptr<vantrel::ServiceLogUpload> service, bool send = true) {
    // The old reporter is destroyed before the new one is built. With the assignment alone the new
    // one would be constructed first, and two queues would hold the same folder for a moment
    // instead of acting like a restart.
    m_reporter.reset();
    m_reporter = std::make_unique<ErrorLogReporter>(std::move(service), send);
  }
  void Settle() { m_env.Settle(); }
  static void Advance(int seconds) {
    // The step is added to the time the clock shows now, so repeated calls add up.
    engine::WallClock::SetOverride(engine::WallClock::Now() + std::chrono::seconds{seconds});
  }
  // Lists the description of each error report that reached the backend, in order of arrival.
  // Attempts the backend answered with a failure are in it too, so an item that is retried appears
  // twice.
  std::vector<std::string> Uploaded() const { return m_env.Sent(StandInBackend::kErrorLogPath, "errorDescription"); }
  void WriteFile(const std::string& name, const std::string& text) const {
    // An ofstream does not create missing folders and would fail without a word, so the folder is
    // made first. Tests call this before any reporter has run.
    fs::create_directories(Folder());
    std::ofstream(Folder() / name) << text;
  }

  // Declared ahead of m_backend, which is a reference into it, and ahead of m_reporter, which
  // works on its folder. Members are built in this order and destroyed in reverse.
  yolkrise::testing::LogUploadWorld m_env{std::chrono::sys_days{std::chrono::year{2026} / 1 / 1}};
  StandInBackend& m_backend = m_env.backend;
  std::unique_ptr<ErrorLogReporter> m_reporter;
};

TEST_F(LogQueueTest, OfflineItemsSurviveARestartAndGoUpOldestFirstEachDeletedAfterItsOwnSuccess) {
  Start(OfflineService());
  for (const char* name : {"first", "second", "third"}) {
    m_reporter->LogError(name, "details of " + std::string(name));
    // The items are a second apart, so their order of age does not depend on how items of the same
    // moment are told apart.
    Advance(1);
    Settle();
  }
  EXPECT_EQ(FileNames().size(), 3u);
  EXPECT_EQ(m_reporter->Queue().Count(), 3u);
  // A finished item ends in .log, so this also shows that no temporary file remained after the
  // writes.
  for (const std::string& name : FileNames()) EXPECT_TRUE(name.ends_with(".log")) << name;

  Start(OnlineService());
  // The restart has only rebuilt the queue from the files at this point. The uploads, and with
  // them the deletions, come during Settle.
  EXPECT_EQ(FileNames().size(), 3u) << "nothing is deleted before its upload succeeded";
  Settle();
  EXPECT_EQ(Uploaded(), (std::vector<std::string>{"first", "second", "third"}));
  EXPECT_TRUE(FileNames().empty());
  const auto requests = m_backend.Requests();
  ASSERT_FALSE(requests.empty());
  const auto& form = requests.front().form;
  const auto item = [&](const std::string& name) {
    const auto at = std::find_if(form.begin(), form.end(), [&](const auto& pair) { return pair.first == name; });
    // A field that is absent gives this marker, so it cannot be confused with one that was sent
    // empty.
    return at == form.end() ? std::string("<missing>") : at->second;
  };
  EXPECT_EQ(item("appName"), "com.vantrel.yolkriseandroid");
  EXPECT_EQ(item("additionalInfo"), "details of first");
}

TEST_F(LogQueueTest, AFailedUploadKeepsTheHeadAndTheNextItemRetriesTheOldestFirst) {
  struct Case {
    const char* what;
    StandInBackend::Scripted reply;
  };
  // Three ways to fail: by status, by an error line in the body although the status is 200, and by
  // a connection that ends without an answer. Each of them has to leave the item on disk.
  const std::vector<Case> cases{
      {"a 500 with a body", {500, "server down"}},
      {"an error line", {200, "Error::503::maintenance"}},
      {"a dropped connection", {200, "", false, true}},
  };
  std::size_t expectedUploads = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The scripted reply meets the first upload of this round only; the two uploads after it get
    // the backend's normal answer and succeed.
    m_backend.Script(StandInBackend::kErrorLogPath, c.reply);
    Start(OnlineService());
    m_reporter->LogError(std::string("old ") + c.what, "");
    Settle();
    // The item is still there once everything has settled, so a failure is not retried by itself.
    // The LogError below is what sets off the next attempt.
    ASSERT_EQ(FileNames().size(), 1u) << "the failed item stays on disk";
    Advance(1);
    m_reporter->LogError(std::string("new ") + c.what, "");
    Settle();
    // The backend lives through all the cases, so its list grows by three each time, to 3, 6 and
    // 9. That is why the checks below look at the last two entries and not at fixed positions.
    expectedUploads += 3;  // the failure, then the old one, then the new one
    const std::vector<std::string> uploaded = Uploaded();
    ASSERT_EQ(uploaded.size(), expectedUploads);
    EXPECT_EQ(uploaded[uploaded.size() - 2], std::string("old ") + c.what);
    EXPECT_EQ(uploaded.back(), std::string("new ") + c.what);
    EXPECT_TRUE(FileNames().empty());
  }
}

TEST_F(LogQueueTest, ItemsOfOneKeyKeepFilesOfTheirOwnAndTheFolderRebuildsInKeyOrder) {
  {
    // The inner block ends this queue's life before the second one is built, so the second can
    // know the items only from their files.
    PersistentLogQueue<ErrorLogInfo> queue("ErrorLog", "Errors");
    ErrorLogInfo a{100, "a", ""};
    ErrorLogInfo b{100, "b", ""};
    ErrorLogInfo c{9, "c", ""};
    ASSERT_TRUE(queue.Enqueue(a));
    // Enqueue writes the key it really used back into the item. Key 100 is taken by a, so b is
    // moved on to 101 and neither file overwrites the other.
    ASSERT_TRUE(queue.Enqueue(b));
    // The smallest key goes in last, so the order of insertion, the order of names and the order
    // of keys all differ, and the result below can come from the keys alone.
    ASSERT_TRUE(queue.Enqueue(c));
    EXPECT_EQ(a.ID, 100);
    EXPECT_EQ(b.ID, 101) << "the next free key";
  }
  EXPECT_EQ(FileNames(), (std::vector<std::string>{"100.log", "101.log", "9.log"}));
  PersistentLogQueue<ErrorLogInfo> rebuilt("ErrorLog", "Errors");
  // Dequeue removes the item's file as well as the entry, which is why the folder is empty after
  // the loop.
  std::vector<std::string> order;
  while (auto item = rebuilt.Dequeue()) order.push_back(item->Description);
  EXPECT_EQ(order, (std::vector<std::string>{"c", "a", "b"})) << "by key, not by name";
  EXPECT_TRUE(FileNames().empty());
  // On an empty queue both Peek and Dequeue give back nothing.
  EXPECT_FALSE(rebuilt.Peek());
  EXPECT_FALSE(rebuilt.Dequeue());
}

// Keys of every length up to the largest one: each item written is found by the next start,
// and a key taken at the very top moves below it instead of running over.
TEST_F(LogQueueTest, KeysUpToTheLargestOneReadBackAfterARestart) {
  constexpr std::int64_t kLargest = std::numeric_limits<std::int64_t>::max();
  struct KeyCase {
    std::int64_t wanted;
    std::int64_t given;
  };
  // The second case asks for a key already taken and moves from 18 digits to 19, so a limit on the
  // length of file names would lose it. The last case asks for the largest key, also taken; adding
  // one would overflow a signed 64-bit integer, so it gets the key below.
  const std::vector<KeyCase> cases = {{999999999999999999, 999999999999999999},
                                      {999999999999999999, 1000000000000000000},
                                      {6390088888888000000, 6390088888888000000},
                                      {kLargest, kLargest},
                                      {kLargest, kLargest - 1}};
  {
    PersistentLogQueue<ErrorLogInfo> queue("ErrorLog", "Errors");
    for (std::size_t i = 0; i < cases.size(); ++i) {
      ErrorLogInfo item{cases[i].wanted, "item " + std::to_string(i), ""};
      ASSERT_TRUE(queue.Enqueue(item));
      EXPECT_EQ(item.ID, cases[i].given) << "item " << i;
    }
  }
  PersistentLogQueue<ErrorLogInfo> rebuilt("ErrorLog", "Errors");
  EXPECT_EQ(rebuilt.Count(), cases.size()) << "every file written is queued again";
  std::vector<std::string> order;
  while (auto item = rebuilt.Dequeue()) order.push_back(item->Description);
  // Item 4 comes before item 3 although it was queued later, because its key is one lower.
  EXPECT_EQ(order, (std::vector<std::string>{"item 0", "item 1", "item 2", "item 4", "item 3"}));
  EXPECT_TRUE(FileNames().empty()) << "nothing is left behind unsent";
}

TEST_F(LogQueueTest, LeftoversAreDeletedUnreadableItemsSetAsideAndTheNextOneGoesUpInTheSameTrigger) {
  // The folder holds one good item among leftovers: an unfinished write of that item, a file cut
  // off in the middle, one that is valid JSON but has text for its ID, and three names that are no
  // queue items. Keys 3 and 4 come before 5, so the queue has to get past both bad items to reach
  // the good one.
  WriteFile("5.log", R"({"ID":5,"Description":"good","AdditionalInfo":""})");
  WriteFile("5.log.qtw", R"({"ID":5,"Descr)");
  WriteFile("3.log", R"({"ID":3,"Description":"secret-udid-text)");
  WriteFile("4.log", R"({"ID":"four","Description":"typed wrong","AdditionalInfo":""})");
  WriteFile("notes.txt", "not ours");
  WriteFile("12a.log", "{}");
  WriteFile("2.log.bad", "{}");
  // The capture starts before the reporter, so warnings given while the folder is being read are
  // caught as well.
  engine::LogCapture log;
  Start(OnlineService());
  Settle();
  EXPECT_EQ(Uploaded(), (std::vector<std::string>{"good"}));
  // 5.log is gone because it was uploaded and 5.log.qtw because it was a leftover. The two
  // unreadable items are renamed with .bad and not deleted. 12a.log has no plain number before its
  // ending and 2.log.bad was set aside earlier, so both stay as they were.
  EXPECT_EQ(FileNames(), (std::vector<std::string>{"12a.log", "2.log.bad", "3.log.bad", "4.log.bad", "notes.txt"}));
  EXPECT_TRUE(log.Contains("ErrorLog")) << "the warning names the reporter";
  EXPECT_TRUE(log.Contains("3.log")) << "and the file";
  // The text stands in the cut-off 3.log, so a warning that quoted the broken content would show
  // it.
  EXPECT_FALSE(log.Contains("secret-udid-text")) << "never its contents";
}

TEST_F(LogQueueTest, WithSendingOffItemsStayAsFilesForALaterRun) {
  // With the second argument false the reporter still queues and writes, but sends nothing.
  Start(OnlineService(), false);
  m_reporter->LogError("kept", "");
  Advance(1);
  m_reporter->LogError("kept too", "");
  Settle();
  EXPECT_EQ(FileNames().size(), 2u);
  EXPECT_EQ(m_backend.RequestCount(StandInBackend::kErrorLogPath), 0u);
  // The new reporter finds both files and sends them without a new LogError, so the items left by
  // an earlier run are enough to start the uploads.
  Start(OnlineService(), true);
  Settle();
  EXPECT_EQ(Uploaded(), (std::vector<std::string>{"kept", "kept too"}));
  EXPECT_TRUE(FileNames().empty());
}

// No file can be written (a file where the folder should be, then a full disk): the items are
// kept in memory and still go up during the run, each once, oldest first; only the first
// failure is told.
TEST_F(LogQueueTest, ItemsThatCannotBeWrittenAreKeptInMemoryAndStillGoUpOnce) {
  // A plain file under the folder's name keeps the folder from being created, so the first write
  // fails without any injected error.
  std::ofstream(m_env.dir.Path() / "Errors") << "a file where the folder should be";
  engine::LogCapture log;
  Start(OnlineService());
  m_reporter->LogError("kept in memory", "");
  engine::InjectWriteFailure(ENOSPC);
  Advance(1);
  m_reporter->LogError("kept too", "");
  Settle();
  EXPECT_EQ(Uploaded(), (std::vector<std::string>{"kept in memory", "kept too"}));
  // The items leave the queue after their upload even though neither has a file to delete.
  EXPECT_EQ(m_reporter->Queue().Count(), 0u);
  EXPECT_TRUE(fs::is_regular_file(m_env.dir.Path() / "Errors")) << "the file in the folder's place is left alone";
  EXPECT_TRUE(log.Contains("ErrorLog")) << "the warning names the reporter";
  // Two writes failed, but the message appears once, so a full disk does not fill the log with one
  // line for each item.
  EXPECT_EQ(log.Count("could not write"), 1) << "told once";
}

TEST_F(LogQueueTest, TwoAnalyticsEventsOfOneSecondBothArriveAfterARestartWithTheirLogText) {
  const auto event = [](int level) {
    vantrel::analytics::AnalyticsEvent e("Normal_game_start", "Gameplay");
    e.EventData.Set("level_id", level);
    e.EventData.Set("mode", "normal");
    return e;
  };
  {
    // This sender ends with the block, before the online one opens the same folder, so the events
    // get across as files only.
    vantrel::analytics::AnalyticsLogSender offline(OfflineService(), true);
    offline.LogEvent(event(12));
    // The clock is not moved between the two events, so both belong to the same second, and the
    // second one must still get a file of its own.
    offline.LogEvent(event(13));
    Settle();
    EXPECT_EQ(offline.Queue().Count(), 2u);
  }
  vantrel::analytics::AnalyticsLogSender online(vantrel::ServiceLogUpload::ForEndpoint("AnalyticsLog"), true);
  Settle();
  std::vector<std::string> logs;
  for (const auto& request : m_backend.Requests()) {
    // The backend records requests for every path, so the others are passed over.
    if (request.path != StandInBackend::kAnalyticsLogPath) continue;
    EXPECT_TRUE(request.hashAccepted);
    for (const auto& [name, value] : request.form) {
      if (name == "log") logs.push_back(value);
      if (name == "uid") {
        EXPECT_EQ(value, "device-1");
      }
    }
  }
  // The category and the name come first, then the parameters as name=value, with three semicolons
  // between the parts.
  EXPECT_EQ(logs, (std::vector<std::string>{"event_category=Gameplay;;;event_name=Normal_game_start;;;level_id=12;;;mode=normal",
                                            "event_category=Gameplay;;;event_name=Normal_game_start;;;level_id=13;;;mode=normal"}));
  EXPECT_EQ(online.Queue().Count(), 0u);
  // The events have their folder apart from the error reports, and is_empty would throw if it did
  // not exist, so this also shows that it was created.
  EXPECT_TRUE(fs::is_empty(m_env.dir.Path() / "vrLogs"));
}

TEST(AnalyticsEventInfoFile, EventDataThatIsNoObjectReadsAsNoParameters) {
  // An array, a bare string and broken text all leave the event usable: the name is kept, the
  // parameters are empty and nothing is thrown.
  for (const char* data : {"[1,2]", "\"text\"", "not json", ""}) {
    const vantrel::analytics::VantrelAnalyticsEventInfo info{5, "popup", "UI", data};
    const auto event = info.Event();
    EXPECT_EQ(event.Name, "popup");
    EXPECT_TRUE(event.EventData.Empty()) << data;
  }
  const vantrel::analytics::VantrelAnalyticsEventInfo info{5, "popup", "UI", R"({"a":"x","b":2,"c":true,"d":1.5})"};
  // Each type has its own text form: a string appears without quotes, a boolean as True with a
  // capital letter, and 1.5 keeps its fraction.
  EXPECT_EQ(vantrel::analytics::AnalyticsLogText(info.Event()), "event_category=UI;;;event_name=popup;;;a=x;;;b=2;;;c=True;;;d=1.5");
}

}  // namespace
