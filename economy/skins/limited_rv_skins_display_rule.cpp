#include "economy/skins/limited_rv_skins_display_rule.hpp"

namespace yolkrise {

bool IsLimitedRVSkinsPopupDue(const LimitedRVSkinsProgress& progress, std::int32_t interval, std::int32_t initial) {
  if (interval < 1 || initial < 1) return false;
  if (progress.TotalLevelsFinished == initial) return true;
  const std::int32_t level = progress.AllLevelsFinished ? progress.TotalLevelsFinished : progress.PlayedLevel;
  // Truncating remainder: levels before the initial one count at their multiples too.
  return (level - initial) % interval == 0;
}

}  // namespace yolkrise
