/*
 * Localises the month name and the day separately, then puts both into a pattern text, so each
 * language sets its own order.
 */
#include "ui/localisation/localised_date_formatter.hpp"

#include <array>

#include "ui/localisation/localiser.hpp"

namespace yolkrise {

std::string LocalisedDateFormatter::GetLocalizedDate(std::chrono::year_month_day date) {
  static constexpr std::array<const char*, 12> kMonths{"date.jan", "date.feb", "date.mar", "date.apr",
                                                       "date.may", "date.jun", "date.jul", "date.aug",
                                                       "date.sept", "date.oct", "date.nov", "date.dec"};
  const auto month = static_cast<unsigned>(date.month());
  // Months count from 1: March is 3 and reads kMonths[2], "date.mar". An invalid month gives an
  // empty name instead of an index outside the array.
  const std::string monthText = month >= 1 && month <= 12 ? Localiser::Localise(kMonths[month - 1]) : std::string();
  const engine::text::FormatArgs dayArgs{std::to_string(static_cast<unsigned>(date.day()))};
  const std::string dayText = Localiser::Localise("date.day_format", dayArgs);
  const engine::text::FormatArgs args{monthText, dayText};
  return Localiser::Localise("date.month_day", args);
}

}  // namespace yolkrise
