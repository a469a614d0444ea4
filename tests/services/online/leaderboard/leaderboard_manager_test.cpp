// The game's leaderboard: which scores are submitted on which UTC day, the rows the
// listeners and the skin rules receive, and whose device identifier a row keeps.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "core/facades/app_info.hpp"
#include "core/facades/leaderboard_service.hpp"
#include "core/facades/skin_unlock_progress_tracker.hpp"
#include "core/persistence/save_file_accessor.hpp"
#include "core/settings/prefs_wrapper.hpp"
#include "core/threading/global_dispatcher.hpp"
#include "engine/net/web_request_system.hpp"
#include "engine/threading/thread_pool.hpp"
#include "engine/time/wall_clock.hpp"
#include "services/online/leaderboard/leaderboard_manager_component.hpp"
#include "tests/core/persistence/persistence_fixture.hpp"
#include "tests/support/stand_in_backend.hpp"
#include "tests/support/stand_in_leaderboard.hpp"

namespace {

using vantrel::runtime::PrefsWrapper;
using vantrel::threading::GlobalDispatcher;
using yolkrise::LeaderboardManagerComponent;
using yolkrise::LeaderboardRankData;
using yolkrise::LeaderboardService;
using yolkrise::testing::StandInBackend;
using yolkrise::testing::StandInLeaderboard;

// This is day 20454 of the Unix count plus 43200 seconds. Noon leaves half a day on either side,
// and adding 86400 moves to the same hour of the next UTC day.
constexpr std::int64_t kManagerNoon = 1767268800;  // 2026-01-01 12:00:00 UTC

struct ManagerSkinFeed : yolkrise::ISkinUnlockProgress {
  void LayEgg() override {}
  void PerfectLanding() override {}
  void FeverModeActivated() override {}
  void PlayerScored() override {}
  // Notes the place the skin rules would see: 0 means no row of this device, whereas a row whose
  // place is no number would give -1. The number alone is kept, since the rows belong to the
  // caller.
  void ReachPlaceInLeaderboard(const std::vector<yolkrise::LeaderboardEntryData>& rows) override {
    const auto* mine = yolkrise::LeaderboardRankUtility::FindMyRankData(rows);
    places.push_back(mine ? mine->PlayerRankInt() : 0);
  }
  std::vector<int> places;
};

// Records what a subscriber of the fetch event hears. Because calls is counted apart from last, a
// call without rows can be told from no call at all.
struct ManagerListener {
  void Heard(const std::vector<LeaderboardRankData>* rows) {
    ++calls;
    // The rows are copied, as the pointer is the caller's; a null pointer becomes an empty
    // optional.
    last = rows ? std::optional(*rows) : std::nullopt;
  }
  // Handlers bound to the same listener count as equal: adding two of them subscribes once, and a
  // freshly made one can remove it. The handler holds this object's address, so it must be removed
  // or unused once the listener is gone.
  yolkrise::LeaderboardRanksHandler Handler() { return yolkrise::LeaderboardRanksHandler::Bind<&ManagerListener::Heard>(this); }
  int calls = 0;
  std::optional<std::vector<LeaderboardRankData>> last;
};

class LeaderboardManager : public yolkrise::testing::PersistenceFixture {
 protected:
  void SetUp() override {
    m_backend.Start();
    GlobalDispatcher::Init();
    vantrel::AppInfo::SetUdid("device-1");
    // The clock is fixed before any manager starts, so the day of a score never depends on when
    // the test is run.
    At(kManagerNoon);
    yolkrise::SkinUnlockProgressTracker::Register(&m_feed);
  }
  void TearDown() override {
    // The tracker holds the address of m_feed, which dies with the fixture, so it is taken out
    // first. The clock override below is global too and would otherwise leak into later tests.
    yolkrise::SkinUnlockProgressTracker::Unregister(&m_feed);
    m_backend.Release();
    Stop();
    GlobalDispatcher::Reset();
    engine::WallClock::SetOverride(std::nullopt);
  }
  static void At(std::int64_t unixSeconds) {
    engine::WallClock::SetOverride(engine::WallClock::TimePoint(std::chrono::seconds(unixSeconds)));
  }
  LeaderboardManagerComponent& StartManager(const std::string& playerName = "Hen") {
    StartAndSettle();
    Record().PlayerData.SetPlayerName(playerName);
    m_web = &world->AddSystem<engine::WebRequestSystem>();
    auto& manager = world->CreateGameObject("Leaderboard").AddComponent<LeaderboardManagerComponent>();
    auto& client = manager.Client();
    // Goes over pointers to the client's own services, so the changes land in the client and not
    // in copies. It must happen before InitialiseComponent, whose routine already fetches the
    // day's board with these settings.
    for (auto [service, path] : {std::pair{&client.DailyService, StandInLeaderboard::kDailyPath},
                                 {&client.WeeklyService, StandInLeaderboard::kWeeklyPath},
                                 {&client.AllTimeService, StandInLeaderboard::kAllTimePath},
                                 {&client.AddScoreService, StandInLeaderboard::kAddScorePath}}) {
      service->Config = {m_backend.Host(), path, "http"};
      service->HashKey = "uid";
    }
    manager.StartRoutine(manager.InitialiseComponent());
    Deliver();  // the start-up fetch of the day
    return manager;
  }
  // The order matters as for any reply: transfers end, a step passes them on, pool jobs read them,
  // and the queue hands the results over. The rounds repeat because a handled result may start
  // further work.
  void Deliver() {
    m_web->WaitForTransfers();
    Step();
    for (int round = 0; round < 3; ++round) {
      engine::ThreadPool::Shared().WaitIdle();
      GlobalDispatcher::RunQueue();
    }
  }
  // Submits one game's score; the scores the backend received so far.
  std::vector<std::string> Play(int score) {
    // Goes through the static service, which reaches the manager registered by StartManager. The
    // whole history of sent scores is returned, so an unchanged list means that this score was
    // held back.
    LeaderboardService::AddScoreToLeaderboard(score);
    Deliver();
    std::vector<std::string> sent;
    for (const auto& r : m_backend.Requests())
      if (r.path == StandInLeaderboard::kAddScorePath)
        for (const auto& [name, value] : r.form)
          if (name == "score") sent.push_back(value);
    return sent;
  }
  // Later forms replace earlier ones, leaving the newest. With no submission the map is empty and
  // at() throws, which fails the test.
  std::map<std::string, std::string> LastSubmission() const {
    std::map<std::string, std::string> form;
    for (const auto& r : m_backend.Requests())
      if (r.path == StandInLeaderboard::kAddScorePath) form = {r.form.begin(), r.form.end()};
    return form;
  }

  StandInBackend m_backend;
  StandInLeaderboard m_board{m_backend};
  engine::WebRequestSystem* m_web = nullptr;
  ManagerSkinFeed m_feed;
};

using Sent = std::vector<std::string>;

TEST_F(LeaderboardManager, AScoreIsSentOnlyWhenItBeatsTheBestTheBackendTookThatUtcDay) {
  auto& manager = StartManager();
  manager.Client().Sandbox = true;
  // The day's best starts at 0 and a score has to be higher, so 0 itself is not sent.
  EXPECT_EQ(Play(0), Sent{});
  EXPECT_EQ(Play(50), Sent{"50"});
  EXPECT_EQ(Play(40), Sent{"50"});
  EXPECT_EQ(Play(60), (Sent{"50", "60"}));
  EXPECT_EQ(LeaderboardService::GetPlayerDailyHighScore(), 60);
  const auto form = LastSubmission();
  EXPECT_EQ(form.at("stageNum"), "1");
  EXPECT_EQ(form.at("isSandbox"), "1");
  EXPECT_EQ(form.at("name"), "Hen");
  EXPECT_EQ(form.at("tag"), R"({"skinKey":")" + yolkrise::SaveFileAccessor::CurrentPlayerSkinKey() + R"(","udid":"device-1"})");
  // The stored date is the start of the UTC day in ticks: 20454 whole days, without the twelve
  // hours the clock shows.
  EXPECT_EQ(PrefsWrapper::GetString(LeaderboardManagerComponent::kLatestUploadDateKey),
            std::to_string(LeaderboardManagerComponent::kUnixEpochTicks + 20454 * LeaderboardManagerComponent::kTicksPerDay));

  // The next UTC day starts from nothing; a refused submission leaves the day's best.
  At(kManagerNoon + 86400);
  manager.Client().Sandbox = false;
  m_backend.Script(StandInLeaderboard::kAddScorePath, {500, "down"});
  // 10 is sent although 60 was reached the day before, because the best counts per day. The
  // scripted refusal then leaves the best at 0, so a later score still has only 0 to beat.
  EXPECT_EQ(Play(10), (Sent{"50", "60", "10"}));
  EXPECT_EQ(LeaderboardService::GetPlayerDailyHighScore(), 0);
  EXPECT_EQ(Play(40), (Sent{"50", "60", "10", "40"}));
  EXPECT_EQ(LastSubmission().at("isSandbox"), "0");
  EXPECT_EQ(LeaderboardService::GetPlayerDailyHighScore(), 40);
  // Equal is not better: a second 40 is held back.
  EXPECT_EQ(Play(40), (Sent{"50", "60", "10", "40"}));

  // A clock turned back within the year keeps the day's best.
  At(kManagerNoon);
  // Back on the first day the best of 40 still counts, so 30 is not sent. Had the earlier date
  // been taken for a new day, 30 would have appeared in the list.
  EXPECT_EQ(Play(30), (Sent{"50", "60", "10", "40"}));
}

TEST_F(LeaderboardManager, AStoredUploadDateThatIsNoNumberReadsAsMissing) {
  // Both values are stored before the manager starts. If the 900 were taken as today's best, the
  // 20 below would be held back; with an unreadable date it does not count.
  PrefsWrapper::SetString(LeaderboardManagerComponent::kLatestUploadDateKey, "tomorrow");
  PrefsWrapper::SetInt(LeaderboardManagerComponent::kDailyHighScoreKey, 900);
  StartManager();
  EXPECT_EQ(Play(20), Sent{"20"});
}

TEST_F(LeaderboardManager, RowsKeepOnlyTheirOwnIdentifierAndReachListenersAndTheSkinRules) {
  // The backend's rows cover three cases: another player's identifier, this device's in other
  // letter case, and a tag that cannot be parsed.
  m_board.Add("other-1", "Rooster", 90, R"({"skinKey":"player.rooster","udid":"other-1"})");
  m_board.Add("DEVICE-1", "OldName", 70, R"({"skinKey":"player.duck","udid":"DEVICE-1"})");
  m_board.Add("other-2", "Goose", 50, "not json");
  auto& manager = StartManager();
  ManagerListener listener;
  // Added after the start-up fetch, so the listener's count begins at zero with the requests made
  // below.
  LeaderboardService::AddListenerToFetchEvent(listener.Handler());
  LeaderboardService::AddListenerToFetchEvent(listener.Handler());  // once is enough
  // Rooster's 90 comes before this device's 70, hence place 2. The row is found although the tag
  // says "DEVICE-1" and the device is "device-1".
  EXPECT_EQ(m_feed.places, std::vector<int>{2});  // the start-up fetch fed the skin rules

  LeaderboardService::SetCurrentLeaderboardType(1);  // already the day's: nothing sent
  Deliver();
  EXPECT_EQ(listener.calls, 0);
  LeaderboardService::SetCurrentLeaderboardType(2);
  Deliver();
  EXPECT_EQ(LeaderboardService::GetCurrentLeaderboardType(), 2);
  // One call for one fetch, although the handler was added twice.
  ASSERT_EQ(listener.calls, 1);
  ASSERT_TRUE(listener.last);
  const auto& rows = *listener.last;
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].Place, "1");
  EXPECT_EQ(rows[0].PlayerName, "Rooster");
  EXPECT_EQ(rows[0].PlayerSkinKey, "player.rooster");
  EXPECT_EQ(rows[0].UserID, "");  // another player's identifier is never kept
  EXPECT_EQ(rows[1].UserID, "DEVICE-1");
  EXPECT_EQ(rows[1].PlayerScore, "70");
  EXPECT_EQ(rows[2].PlayerSkinKey, "");  // a tag that is no JSON object is ignored
  const auto* mine = yolkrise::LeaderboardRankUtility::FindMyRankData(rows);
  ASSERT_NE(mine, nullptr);
  EXPECT_EQ(mine->PlayerRankInt(), 2);

  // A failure tells no rows and keeps the last ones readable.
  m_backend.Script(StandInLeaderboard::kWeeklyPath, {500, "down"});
  // Asking for the current period again does send a request, unlike SetCurrentLeaderboardType with
  // an unchanged value.
  LeaderboardService::RequestForLeaderboard(2);
  Deliver();
  EXPECT_EQ(listener.calls, 2);
  EXPECT_FALSE(listener.last);
  ASSERT_NE(LeaderboardService::GetLeaderboardRankDatas(), nullptr);
  EXPECT_EQ(LeaderboardService::GetLeaderboardRankDatas()->size(), 3u);
  // An empty board is no rows.
  m_board.SetTime(kManagerNoon + 86400);
  LeaderboardService::RequestForLeaderboard(1);
  Deliver();
  EXPECT_EQ(listener.calls, 3);
  // Success without rows clears the stored ones, unlike the failure above, which left three
  // readable.
  EXPECT_EQ(LeaderboardService::GetLeaderboardRankDatas(), nullptr);
  // Removed before the local listener goes out of scope; the count staying at 3 after another
  // fetch shows that the removal took effect.
  LeaderboardService::RemoveListenerToFetchEvent(listener.Handler());
  LeaderboardService::RequestForLeaderboard(1);
  Deliver();
  EXPECT_EQ(listener.calls, 3);
  (void)manager;
}

TEST(LeaderboardFacade, WithoutAManagerThereIsNoPeriodAndNoRowsAndOddPlacesAreNoNumber) {
  EXPECT_EQ(LeaderboardService::GetCurrentLeaderboardType(), 0);
  EXPECT_EQ(LeaderboardService::GetLeaderboardRankDatas(), nullptr);
  EXPECT_EQ(LeaderboardService::GetPlayerDailyHighScore(), 0);
  // The whole text must be a number: "500+" and "2x" begin with digits and still give -1.
  for (const char* place : {"500+", "-", "", "2x"}) EXPECT_EQ((LeaderboardRankData{"", place}).PlayerRankInt(), -1) << place;
  EXPECT_EQ((LeaderboardRankData{"", "12"}).PlayerRankInt(), 12);
  yolkrise::LeaderboardRankUtility::SetDeviceUserID("Ab-9");
  // Identifiers are compared without regard to case, so "aB-9" is found for "Ab-9". A row with an
  // empty identifier is passed over, and "ab-8" is no near match.
  EXPECT_NE(yolkrise::LeaderboardRankUtility::FindMyRankData({{"x", "1"}, {"aB-9", "2"}}), nullptr);
  EXPECT_EQ(yolkrise::LeaderboardRankUtility::FindMyRankData({{"", "1"}, {"ab-8", "2"}}), nullptr);
  // The identifier is shared by the whole process, so it is emptied again for the tests that
  // follow.
  yolkrise::LeaderboardRankUtility::SetDeviceUserID("");
}

}  // namespace
