#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <string>

#include "tests/support/stand_in_backend.hpp"

namespace yolkrise::testing {

// The leaderboard endpoints of the stand-in backend: submitted scores kept in memory per UTC
// day, UTC week (Monday to Sunday) and all time, the best score per uid, and each fetch
// answered with its period's rows best first, "name=…;;;score=…;;;tag={…}", as the real
// server answers the signed forms (docs/BACKEND.md). Add it before the backend starts.
class StandInLeaderboard {
 public:
  static constexpr const char* kDailyPath = "vantrelLeaderboard/getDailyScores.php";
  static constexpr const char* kWeeklyPath = "vantrelLeaderboard/getWeeklyScores.php";
  static constexpr const char* kAllTimePath = "vantrelLeaderboard/getAllTimeScores.php";
  static constexpr const char* kAddScorePath = "vantrelLeaderboard/addScore.php";

  explicit StandInLeaderboard(StandInBackend& backend);

  // The server's clock, which decides a submission's day and week.
  void SetTime(std::int64_t unixSeconds);
  // A score as another player's submission would leave it.
  void Add(const std::string& uid, const std::string& name, std::int64_t score, const std::string& tag);

 private:
  struct Entry {
    std::string name;
    std::int64_t score = 0;
    std::string tag;
  };
  using Board = std::map<std::string, Entry>;  // by uid
  std::string Rows(const Board& board) const;
  void Keep(Board& board, const std::string& uid, const Entry& entry);
  std::int64_t Day() const { return m_time / 86400; }
  // 1970-01-01 was a Thursday: three days on, a week begins on a Monday.
  std::int64_t Week() const { return (Day() + 3) / 7; }

  mutable std::mutex m_mutex;
  std::int64_t m_time = 1767225600;  // 2026-01-01 00:00:00 UTC
  std::map<std::int64_t, Board> m_days;
  std::map<std::int64_t, Board> m_weeks;
  Board m_allTime;
};

}  // namespace yolkrise::testing
