#pragma once

#include <chrono>
#include <string>

namespace yolkrise {

/// A date as a localised month and day ("Mar 5", "5 de mar").
class LocalisedDateFormatter {
 public:
  static std::string GetLocalizedDate(std::chrono::year_month_day date);
};

}  // namespace yolkrise
