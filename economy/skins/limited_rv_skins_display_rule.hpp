#pragma once

#include <cstdint>

namespace yolkrise {

/// Where a run stands for the limited-skin offer.
struct LimitedRVSkinsProgress {
  std::int32_t TotalLevelsFinished = 0;
  bool AllLevelsFinished = false;
  /// The level the last run started at.
  std::int32_t PlayedLevel = 0;
};

/// Whether the limited-skin popup is due at this point of the levels: at the initial count of
/// finished levels, and at every interval from the initial level on (counted on the finished
/// total once every level is finished, else on the level the last run started at). Never with
/// an interval or initial value below 1.
bool IsLimitedRVSkinsPopupDue(const LimitedRVSkinsProgress& progress, std::int32_t interval, std::int32_t initial);

}  // namespace yolkrise
