#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace yolkrise {

/// The configured milestones of finished levels: decimal integers separated by commas,
/// blanks around them allowed ("10, 50"). Any other part is skipped with a log line.
std::vector<std::int32_t> ParseGamesCompletedMilestones(std::string_view text);

/// The attribution network's name of a milestone ("games_completed_count, 10"), which its
/// `TenjinEvents` entry must name as it is.
std::string GamesCompletedMilestoneTenjinName(std::int32_t total);

}  // namespace yolkrise
