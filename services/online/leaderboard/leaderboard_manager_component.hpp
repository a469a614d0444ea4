#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/facades/leaderboard_service.hpp"
#include "core/runtime/game_component.hpp"
#include "core/runtime/vantrel_behaviour.hpp"
#include "services/online/leaderboard/leaderboard_client.hpp"

namespace yolkrise {

/// The game's side of the leaderboard. Registers with `LeaderboardService`, fetches the
/// daily board at start-up, keeps the period the player looks at, turns each fetched reply
/// into rows (on a background job; only the latest reply's rows reach the listeners, and only
/// for the period asked for last: a late answer of a period left since is not told) and
/// feeds them to the skin rules. A finished normal game's score is submitted when it beats
/// the best score the backend accepted this UTC day; the day and that best are stored only
/// once the backend has accepted it, so a failed submission is tried again by the next game.
///
/// Each row's tag holds its player's device identifier, the only identity the backend
/// knows: it finds the player's own row (ignoring ASCII case) and is then blanked in every
/// other row; it is never shown or logged.
class LeaderboardManagerComponent : public vantrel::runtime::VantrelBehaviour,
                                    public vantrel::runtime::IGameComponent,
                                    public ILeaderboard {
  ENGINE_COMPONENT("LeaderboardManagerComponent")
 public:
  static constexpr std::string_view kLatestUploadDateKey = "Leaderboard.LatestUploadDate";
  static constexpr std::string_view kDailyHighScoreKey = "Leaderboard.DailyHighScoreKey";
  /// 100-nanosecond ticks from 0001-01-01 to 1970-01-01, the form the upload date is stored in.
  static constexpr std::int64_t kUnixEpochTicks = 621355968000000000;
  static constexpr std::int64_t kTicksPerDay = 864000000000;

  engine::Routine InitialiseComponent() override;

  void AddScoreToLeaderboard(std::int32_t score) override;
  void AddListenerToFetchEvent(LeaderboardRanksHandler handler) override;
  void RemoveListenerToFetchEvent(LeaderboardRanksHandler handler) override;
  void SetCurrentLeaderboardType(std::int32_t type) override;
  void RequestForLeaderboard(std::int32_t type) override;
  const std::vector<LeaderboardRankData>* GetLeaderboardRankDatas() const override {
    return m_rows ? &*m_rows : nullptr;
  }
  std::int32_t GetCurrentLeaderboardType() const override { return static_cast<std::int32_t>(m_type); }
  std::int32_t GetPlayerDailyHighScore() const override;

  /// The endpoints; the backend's deployment settings fill in what the scene leaves open.
  vantrel::leaderboard::LeaderboardClient& Client() { return m_client; }

  /// A reply row as the screens show it, at a 1-based place.
  static LeaderboardRankData RowOf(const vantrel::leaderboard::LeaderboardRow& row, std::size_t place);

  template <class V>
  friend void Fields(V& v, LeaderboardManagerComponent& c) {
    v("DailyService", c.m_client.DailyService);
    v("WeeklyService", c.m_client.WeeklyService);
    v("AllTimeService", c.m_client.AllTimeService);
    v("AddScoreService", c.m_client.AddScoreService);
  }

 protected:
  void OnDestroy() override;

 private:
  void OnFetched(vantrel::leaderboard::LeaderboardType type, const vantrel::leaderboard::LeaderboardReply& reply);
  void OnFetchFailed();
  void Tell(const std::vector<LeaderboardRankData>* rows);
  /// The stored daily best, reset to 0 when today's UTC day is later than the stored one.
  std::int32_t DailyBestToday(std::int64_t todayTicks);

  vantrel::leaderboard::LeaderboardClient m_client;
  vantrel::leaderboard::LeaderboardType m_type = vantrel::leaderboard::LeaderboardType::Daily;
  // The period of the latest fetch: only its answers reach the listeners.
  vantrel::leaderboard::LeaderboardType m_latestAsked = vantrel::leaderboard::LeaderboardType::Daily;
  std::optional<std::vector<LeaderboardRankData>> m_rows;
  std::vector<LeaderboardRanksHandler> m_listeners;
  std::uint64_t m_lastReply = 0;        // numbers the accepted replies: a stale job's rows are dropped
  std::int32_t m_pendingBest = 0;       // the best score sent today and not yet answered
  std::int64_t m_pendingDay = 0;
  std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);  // jobs and answers check it
};

}  // namespace yolkrise
