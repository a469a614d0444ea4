/*
 * Parses the comma-separated milestone list and builds the Tenjin event name for a total.
 */
#include "services/monetisation/analytics/games_completed_milestones.hpp"

#include <charconv>
#include <string>

#include "engine/log/log.hpp"
#include "engine/text/split.hpp"

namespace yolkrise {

namespace {
// The result is a view into the given text and must not outlive it.
std::string_view Trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t\r\n");
  return text.substr(first, last - first + 1);
}
}  // namespace

// Order, duplicates and negative numbers are kept: "5, 10,x,20" gives 5, 10, 20 and one warning.
std::vector<std::int32_t> ParseGamesCompletedMilestones(std::string_view text) {
  std::vector<std::int32_t> milestones;
  for (std::string_view part : engine::Split(text, ',')) {
    const std::string_view digits = Trimmed(part);
    std::int32_t value = 0;
    const char* end = digits.data() + digits.size();
    const auto result = std::from_chars(digits.data(), end, value);
    // The end check rejects trailing characters such as "10a"; the error code covers non-numbers
    // and values too large for 32 bits.
    if (digits.empty() || result.ec != std::errc() || result.ptr != end) {
      engine::Log::Warning("A games-completed milestone is not a number and is skipped: \"" + std::string(part) + "\"");
      continue;
    }
    milestones.push_back(value);
  }
  return milestones;
}

std::string GamesCompletedMilestoneTenjinName(std::int32_t total) { return "games_completed_count, " + std::to_string(total); }

}  // namespace yolkrise
