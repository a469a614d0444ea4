#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vantrel::leaderboard {

/// The period of a leaderboard. There is no member 0.
enum class LeaderboardType { Daily = 1, Weekly = 2, All = 3 };

/// One row of a leaderboard reply: its "key=value" pieces. A repeated key keeps its last
/// value; a piece that is not one "key=value" pair is kept as the empty key with an empty value.
struct LeaderboardRow {
  std::map<std::string, std::string> Fields;

  /// The value of a key; empty when the row has none.
  const std::string& Get(const std::string& key) const;
  /// "score" as a whole number; none when missing or not a whole decimal number.
  std::optional<std::int64_t> Score() const;
};

/// The rows of a leaderboard reply, best score first.
struct LeaderboardReply {
  std::vector<LeaderboardRow> Rows;
};

/// Reads the backend's reply text: one row per line that contains "name", its pieces
/// separated by ";;;", each "key=value". Rows come out by score, highest first, equal scores
/// in reply order; a row whose score is missing or not a whole number goes last (in reply
/// order among such rows). Never fails: text that holds no row gives no rows.
LeaderboardReply ParseLeaderboardReply(std::string_view text);

}  // namespace vantrel::leaderboard
