// The leaderboard endpoints: the reply's rows best first whatever the backend sends, the
// fetches and submissions as signed forms against the stand-in backend, failures reported.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/facades/app_info.hpp"
#include "core/threading/global_dispatcher.hpp"
#include "engine/loop/world.hpp"
#include "engine/net/web_request_system.hpp"
#include "engine/threading/thread_pool.hpp"
#include "services/online/leaderboard/leaderboard_client.hpp"
#include "services/online/leaderboard/leaderboard_response.hpp"
#include "tests/support/stand_in_backend.hpp"
#include "tests/support/stand_in_leaderboard.hpp"

namespace {

using vantrel::leaderboard::LeaderboardClient;
using vantrel::leaderboard::LeaderboardReply;
using vantrel::leaderboard::LeaderboardScoreData;
using vantrel::leaderboard::LeaderboardType;
using vantrel::leaderboard::ParseLeaderboardReply;
using vantrel::threading::GlobalDispatcher;
using yolkrise::testing::StandInBackend;
using yolkrise::testing::StandInLeaderboard;

std::vector<std::string> ReplyNames(const LeaderboardReply& reply) {
  std::vector<std::string> names;
  for (const auto& row : reply.Rows) names.push_back(row.Get("name"));
  return names;
}

std::vector<std::string> LeaderboardItemNames(const vantrel::Service& service) {
  std::vector<std::string> names;
  for (const auto& item : service.QueryItems) names.push_back(item.Name);
  return names;
}

TEST(LeaderboardReplyReader, RowsComeOutBestFirstAndBadPiecesNeverBreakTheRest) {
  struct Case {
    std::string reply;
    std::vector<std::string> names;
  };
  // Equal scores keep the order of the reply: b and c both have 30 and stay b, c, before d with 20
  // and a with 10. A reader sorting without that promise could swap them. Empty pieces and blank
  // lines make no rows, and neither does the header line.
  const std::vector<Case> cases = {
      {"", {}},
      {"header line\nname=Ann;;;score=120\nname=Bob;;;score=300\n", {"Bob", "Ann"}},
      {"name=a;;;score=10\nname=b;;;score=30\nname=c;;;score=30\nname=d;;;score=20", {"b", "c", "d", "a"}},
      // Without a whole-number score a row goes last, in reply order among its kind.
      {"name=x;;;score=abc\nname=y\nname=z;;;score=5\nname=w;;;score=-2\nname=v;;;score=1.5", {"z", "w", "x", "y", "v"}},
      {"\n\n;;;name=solo;;;;;;score=7;;;\n\n", {"solo"}},
  };
  for (const auto& c : cases) EXPECT_EQ(ReplyNames(ParseLeaderboardReply(c.reply)), c.names) << c.reply;

  // The rows arrive in rising order, 4 then 9, so the second line becomes Rows[0]. The tag
  // contains a colon and quotes but no "=" or ";;;", and so comes through whole.
  const auto reply = ParseLeaderboardReply(
      "name=;;;score=4;;;tag={\"skinKey\":\"player.duck\"}\nname=Kim;;;name=Lee;;;score=9;;;bad;;;a=b=c\n");
  ASSERT_EQ(reply.Rows.size(), 2u);
  EXPECT_EQ(reply.Rows[0].Get("name"), "Lee");  // a repeated key keeps its last value
  // "bad" has no "=" and "a=b=c" has two, so neither is a pair. Both end up under the one empty
  // key with an empty value, and the good fields beside them are kept.
  EXPECT_EQ(reply.Rows[0].Fields.count(""), 1u);
  EXPECT_EQ(reply.Rows[0].Get(""), "");
  EXPECT_EQ(reply.Rows[1].Fields.count("name"), 0u);  // "name=" is the empty pair
  EXPECT_EQ(reply.Rows[1].Fields.count(""), 1u);
  EXPECT_EQ(reply.Rows[1].Get("tag"), "{\"skinKey\":\"player.duck\"}");
  EXPECT_EQ(reply.Rows[1].Score(), 4);
}

class LeaderboardEndpoints : public ::testing::Test {
 protected:
  // The backend is started first because its Host() is written into the services' configuration
  // below. The device identifier is set before any request is built, since the forms carry it as
  // "uid".
  void SetUp() override {
    m_backend.Start();
    GlobalDispatcher::Init();
    m_web = &m_world.AddSystem<engine::WebRequestSystem>();
    vantrel::AppInfo::SetUdid("device-1");
    const auto point = [this](vantrel::Service& service, const char* path) {
      service.Config = {m_backend.Host(), path, "http"};
      service.HashKey = "uid";
    };
    point(m_client.DailyService, StandInLeaderboard::kDailyPath);
    point(m_client.WeeklyService, StandInLeaderboard::kWeeklyPath);
    point(m_client.AllTimeService, StandInLeaderboard::kAllTimePath);
    point(m_client.AddScoreService, StandInLeaderboard::kAddScorePath);
    // Both handlers just append, so a test can tell "nothing came" from "came twice" and see which
    // period each reply belongs to.
    m_client.OnCompleted = [this](LeaderboardType type, const LeaderboardReply& reply) { m_completed.push_back({type, reply}); };
    m_client.OnFailed = [this](LeaderboardType type, const std::string& message) { m_failed.push_back({type, message}); };
  }
  void TearDown() override {
    m_backend.Release();
    GlobalDispatcher::Reset();
  }
  // Replies in, their jobs done, their results handed over.
  void Deliver(std::size_t leftRunning = 0) {
    m_web->WaitForTransfers(leftRunning);
    m_world.Step(1.0 / 60);
    for (int round = 0; round < 3; ++round) {
      engine::ThreadPool::Shared().WaitIdle();
      GlobalDispatcher::RunQueue();
    }
  }
  // If the callback never comes, *accepted keeps its old value, so callers start it at the
  // opposite of what they expect: false before an accepted score, true before a refused one. The
  // pointer is held until the callback runs and has to stay valid that long.
  void Submit(const std::string& name, int score, bool* accepted = nullptr) {
    m_client.AddScore({name, std::to_string(score), {{"skinKey", "player.duck"}, {"udid", vantrel::AppInfo::Udid()}}},
                      [accepted](bool ok, const std::string&) {
                        if (accepted) *accepted = ok;
                      });
    Deliver();
  }
  std::vector<std::string> Fetch(LeaderboardType type) {
    // Older replies are cleared first, so that the count below concerns this fetch alone.
    m_completed.clear();
    EXPECT_TRUE(m_client.RequestForLeaderboard(type));
    Deliver();
    // Any count but one is turned into a readable list such as "<0 replies>". The caller's
    // comparison then fails with a clear text, and m_completed[0] is not read from an empty
    // vector.
    if (m_completed.size() != 1) return {"<" + std::to_string(m_completed.size()) + " replies>"};
    EXPECT_EQ(m_completed[0].first, type);
    return ReplyNames(m_completed[0].second);
  }
  // Walks through all requests to the path and keeps the last form, checking on the way that the
  // backend accepted the hash of each. With no such request the form is empty, so calling back()
  // on it would be undefined.
  StandInBackend::Form LastForm(const std::string& path) const {
    StandInBackend::Form form;
    for (const auto& r : m_backend.Requests())
      if (r.path == path) {
        EXPECT_TRUE(r.hashAccepted) << path;
        form = r.form;
      }
    return form;
  }

  StandInBackend m_backend;
  // Built from m_backend and therefore declared after it: members are constructed in the order of
  // declaration and destroyed in reverse.
  StandInLeaderboard m_board{m_backend};
  engine::World m_world;
  // Points to the system added to m_world in SetUp; not to be used after the world is gone.
  engine::WebRequestSystem* m_web = nullptr;
  LeaderboardClient m_client;
  std::vector<std::pair<LeaderboardType, LeaderboardReply>> m_completed;
  std::vector<std::pair<LeaderboardType, std::string>> m_failed;
};

TEST_F(LeaderboardEndpoints, SubmittedScoresComeBackPerPeriodAsSignedFormsCarryThem) {
  m_client.Sandbox = true;
  bool accepted = false;
  Submit("Hen", 50, &accepted);
  EXPECT_TRUE(accepted);
  // The items in the order set; the signed form posts them sorted by name.
  EXPECT_EQ(LeaderboardItemNames(m_client.AddScoreService),
            (std::vector<std::string>{"appName", "uid", "name", "score", "isSandbox", "stageNum", "tag"}));
  // The expected hash is taken from the form itself, so this comparison fixes its name and its
  // place at the end. Its value is judged by the backend, through hashAccepted in LastForm.
  EXPECT_EQ(LastForm(StandInLeaderboard::kAddScorePath),
            (StandInBackend::Form{{"appName", "com.vantrel.yolkriseandroid"},
                                  {"isSandbox", "1"},
                                  {"name", "Hen"},
                                  {"score", "50"},
                                  {"stageNum", "1"},
                                  {"tag", R"({"skinKey":"player.duck","udid":"device-1"})"},
                                  {"uid", "device-1"},
                                  {"hash", LastForm(StandInLeaderboard::kAddScorePath).back().second}}));
  // Put straight on the board under another identifier, so no client request is involved: 80 ranks
  // above Hen's 50.
  m_board.Add("other", "Rooster", 80, "{}");
  EXPECT_EQ(Fetch(LeaderboardType::Daily), (std::vector<std::string>{"Rooster", "Hen"}));
  ASSERT_EQ(m_completed[0].second.Rows.size(), 2u);
  EXPECT_EQ(m_completed[0].second.Rows[1].Get("tag"), R"({"skinKey":"player.duck","udid":"device-1"})");
  m_client.Sandbox = false;
  EXPECT_EQ(Fetch(LeaderboardType::Weekly), (std::vector<std::string>{"Rooster", "Hen"}));
  EXPECT_EQ(LeaderboardItemNames(m_client.WeeklyService), (std::vector<std::string>{"appName", "isSandbox", "uid"}));
  EXPECT_EQ(LastForm(StandInLeaderboard::kWeeklyPath),
            (StandInBackend::Form{{"appName", "com.vantrel.yolkriseandroid"},
                                  {"isSandbox", "0"},
                                  {"uid", "device-1"},
                                  {"hash", LastForm(StandInLeaderboard::kWeeklyPath).back().second}}));

  // The next day (a Friday) the daily board starts empty and the week goes on.
  m_board.SetTime(1767225600 + 86400);
  // 1767225600 is midnight UTC of 2026-01-01, a Thursday. One day later the daily board has no
  // scores yet, but Friday still lies in the same week.
  EXPECT_EQ(Fetch(LeaderboardType::Daily), std::vector<std::string>{});
  EXPECT_EQ(Fetch(LeaderboardType::Weekly), (std::vector<std::string>{"Rooster", "Hen"}));
  // The next Monday a new week begins; all time keeps everything.
  m_board.SetTime(1767225600 + 4 * 86400);
  Submit("Hen", 10);
  // Four days after that Thursday is Monday, so Hen's new 10 stands alone on the weekly board and
  // Rooster's 80 belongs to the old week.
  EXPECT_EQ(Fetch(LeaderboardType::Weekly), (std::vector<std::string>{"Hen"}));
  // Hen has submitted 50 and 10 yet has one row: the board counts per player, not per submission.
  EXPECT_EQ(Fetch(LeaderboardType::All), (std::vector<std::string>{"Rooster", "Hen"}));
  EXPECT_TRUE(m_failed.empty());
  // Zero is none of the three periods and is refused through the return value, so there is nothing
  // to deliver.
  EXPECT_FALSE(m_client.RequestForLeaderboard(static_cast<LeaderboardType>(0)));
}

TEST_F(LeaderboardEndpoints, FailuresReachTheFailureSideWithTheirMessage) {
  // Status 200 is not enough for success: a body beginning with "Error" goes to the failure side,
  // with its last part, "x", as the message. A scripted reply serves one request; later requests
  // to the path reach the board again.
  m_backend.Script(StandInLeaderboard::kDailyPath, {200, "Error::3::x"});
  m_backend.Script(StandInLeaderboard::kWeeklyPath, {500, "down"});
  m_backend.Script(StandInLeaderboard::kAddScorePath, {500, "down"});
  m_backend.Script(StandInLeaderboard::kAllTimePath, {200, "", false, true});
  EXPECT_TRUE(m_client.RequestForLeaderboard(LeaderboardType::Daily));
  EXPECT_TRUE(m_client.RequestForLeaderboard(LeaderboardType::Weekly));
  EXPECT_TRUE(m_client.RequestForLeaderboard(LeaderboardType::All));
  Deliver();
  bool accepted = true;
  Submit("Hen", 40, &accepted);
  EXPECT_FALSE(accepted);
  EXPECT_TRUE(m_completed.empty());
  // Three and not four: the refused submission is told to its own callback and does not reach
  // OnFailed.
  ASSERT_EQ(m_failed.size(), 3u);
  // Keyed by period because the three replies may arrive in any order.
  std::map<LeaderboardType, std::string> messages(m_failed.begin(), m_failed.end());
  EXPECT_EQ(messages[LeaderboardType::Daily], "x");
  EXPECT_FALSE(messages[LeaderboardType::Weekly].empty());
  EXPECT_FALSE(messages[LeaderboardType::All].empty());
  // An empty reply is a board with no rows, on the success side.
  EXPECT_EQ(Fetch(LeaderboardType::Daily), std::vector<std::string>{});
}

TEST_F(LeaderboardEndpoints, OnlyTheLatestFetchOfAPeriodIsHandedOver) {
  m_board.Add("other", "Rooster", 80, "{}");
  EXPECT_TRUE(m_client.RequestForLeaderboard(LeaderboardType::Daily));
  // Its reply is in and being read when a newer fetch of the same period starts.
  m_web->WaitForTransfers();
  // This step hands the first reply to a pool job, but the queue has not been run, so its rows are
  // still waiting when the board changes and the second request is made.
  m_world.Step(1.0 / 60);
  m_board.Add("third", "Duck", 90, "{}");
  EXPECT_TRUE(m_client.RequestForLeaderboard(LeaderboardType::Daily));
  engine::ThreadPool::Shared().WaitIdle();
  // Runs what the first reading job left behind. The period has a newer request by now, so the
  // result is dropped instead of showing Rooster alone.
  GlobalDispatcher::RunQueue();
  EXPECT_TRUE(m_completed.empty());  // the older reply's rows are dropped
  Deliver();
  ASSERT_EQ(m_completed.size(), 1u);
  // Duck has 90 against Rooster's 80 and was added after the first request, so its presence proves
  // that the rows come from the second one.
  EXPECT_EQ(ReplyNames(m_completed[0].second), (std::vector<std::string>{"Duck", "Rooster"}));
  // The other periods are not held up by it.
  EXPECT_EQ(Fetch(LeaderboardType::Weekly), (std::vector<std::string>{"Duck", "Rooster"}));
}

}  // namespace
