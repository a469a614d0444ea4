#pragma once

#include <chrono>

namespace vantrel::runtime {

class TimeRoundingUtility final {
 public:
  TimeRoundingUtility() = delete;

  /// The span's seconds rounded up to the next whole second; a whole span stays as it is.
  template <class Rep, class Period>
  static std::chrono::seconds RoundToSeconds(std::chrono::duration<Rep, Period> span) {
    return std::chrono::ceil<std::chrono::seconds>(span);
  }
};

}  // namespace vantrel::runtime
