/*
 * Cuts a reply into lines, pieces and key/value pairs with one splitter, then orders the rows by
 * score. Each row's score is read once, before the sort, and carried beside the row. The scores
 * are dropped at the end, when the rows move into the reply.
 */
#include "services/online/leaderboard/leaderboard_response.hpp"

#include <algorithm>
#include <charconv>

namespace vantrel::leaderboard {

namespace {

/// The pieces of the text between separators, empty pieces left out.
std::vector<std::string_view> PiecesOf(std::string_view text, std::string_view separator) {
  std::vector<std::string_view> pieces;
  std::size_t from = 0;
  while (from <= text.size()) {
    // A missing separator counts as one at the end of the text: "a;;;b" gives "a", then "b" from 4
    // to 5, and from becomes 8, which ends the loop. The separator must not be empty, or from
    // would never advance.
    const std::size_t at = std::min(text.find(separator, from), text.size());
    if (at > from) pieces.push_back(text.substr(from, at - from));
    from = at + separator.size();
  }
  return pieces;
}

}  // namespace

const std::string& LeaderboardRow::Get(const std::string& key) const {
  // Static, so that the reference returned for a missing key stays valid.
  static const std::string kNone;
  const auto found = Fields.find(key);
  return found == Fields.end() ? kNone : found->second;
}

std::optional<std::int64_t> LeaderboardRow::Score() const {
  const std::string& text = Get("score");
  std::int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

LeaderboardReply ParseLeaderboardReply(std::string_view text) {
  struct Scored {
    LeaderboardRow row;
    std::optional<std::int64_t> score;
  };
  std::vector<Scored> scored;
  for (const std::string_view line : PiecesOf(text, "\n")) {
    if (line.find("name") == std::string_view::npos) continue;
    LeaderboardRow row;
    for (const std::string_view piece : PiecesOf(line, ";;;")) {
      const auto parts = PiecesOf(piece, "=");
      // Empty pieces are left out, so "a==b" is still a pair, while "a=" gives one part and
      // "a=b=c" three.
      if (parts.size() == 2) {
        row.Fields.insert_or_assign(std::string(parts[0]), std::string(parts[1]));
      } else {
        row.Fields.insert_or_assign(std::string(), std::string());
      }
    }
    auto score = row.Score();
    scored.push_back({std::move(row), score});
  }
  std::stable_sort(scored.begin(), scored.end(), [](const Scored& a, const Scored& b) {
    // Two rows without a score compare as equal, so the stable sort leaves them in the order they
    // came.
    if (!a.score || !b.score) return a.score.has_value() && !b.score.has_value();
    return *a.score > *b.score;
  });
  LeaderboardReply reply;
  reply.Rows.reserve(scored.size());
  for (auto& s : scored) reply.Rows.push_back(std::move(s.row));
  return reply;
}

}  // namespace vantrel::leaderboard
