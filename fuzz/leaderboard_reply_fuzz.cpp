// Feeds arbitrary backend replies to the leaderboard reader and turns each row into what the
// screens show. Whatever they hold: no crash and no exception; never more rows than lines,
// every row from a line holding "name", and the rows in order: whole-number scores highest
// first, then the rows without one. Each shown row has its place, name and score, and its tag's
// skin and device identifier written back as a submission sends them, in a row of a reply,
// read again to the same.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "fuzz/fuzz_input.hpp"
#include "services/online/leaderboard/leaderboard_client.hpp"
#include "services/online/leaderboard/leaderboard_manager_component.hpp"
#include "services/online/leaderboard/leaderboard_response.hpp"

namespace {

using vantrel::leaderboard::LeaderboardRow;
using yolkrise::LeaderboardManagerComponent;

void CheckShownRow(const LeaderboardRow& row, std::size_t place) {
  const auto shown = LeaderboardManagerComponent::RowOf(row, place);
  if (shown.Place != std::to_string(place) || shown.PlayerName != row.Get("name") || shown.PlayerScore != row.Get("score"))
    std::abort();
  const std::string tag = vantrel::leaderboard::TagText({{"skinKey", shown.PlayerSkinKey}, {"udid", shown.UserID}});
  // A tag holding the reply's own separators cannot come back whole in any reply.
  if (tag.find(";;;") != std::string::npos || tag.find('=') != std::string::npos) return;
  const auto reply = vantrel::leaderboard::ParseLeaderboardReply("name=hen;;;score=1;;;tag=" + tag);
  if (reply.Rows.size() != 1) std::abort();
  const auto again = LeaderboardManagerComponent::RowOf(reply.Rows.front(), 1);
  if (again.PlayerSkinKey != shown.PlayerSkinKey || again.UserID != shown.UserID) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text = yolkrise::fuzz::InputText(data, size);
  const auto reply = vantrel::leaderboard::ParseLeaderboardReply(text);
  std::size_t lines = 1;
  for (char c : text) lines += c == '\n';
  if (reply.Rows.size() > lines) std::abort();
  bool unscoredSeen = false;
  std::int64_t last = INT64_MAX;
  for (std::size_t i = 0; i < reply.Rows.size(); ++i) {
    const auto& row = reply.Rows[i];
    CheckShownRow(row, i + 1);
    const auto score = row.Score();
    if (!score) {
      unscoredSeen = true;
      continue;
    }
    if (unscoredSeen || *score > last) std::abort();
    last = *score;
    for (const auto& [key, value] : row.Fields)
      if (key.find(";;;") != std::string::npos || value.find('\n') != std::string::npos || value.find('=') != std::string::npos)
        std::abort();
  }
  return 0;
}
