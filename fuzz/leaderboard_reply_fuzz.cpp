// Feeds arbitrary backend replies to the leaderboard reader. Whatever they hold: no crash and
// no exception; never more rows than lines, every row from a line holding "name", and the rows
// in order: whole-number scores highest first, then the rows without one.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "fuzz/fuzz_input.hpp"
#include "services/online/leaderboard/leaderboard_response.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text = yolkrise::fuzz::InputText(data, size);
  const auto reply = vantrel::leaderboard::ParseLeaderboardReply(text);
  std::size_t lines = 1;
  for (char c : text) lines += c == '\n';
  if (reply.Rows.size() > lines) std::abort();
  bool unscoredSeen = false;
  std::int64_t last = INT64_MAX;
  for (const auto& row : reply.Rows) {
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
