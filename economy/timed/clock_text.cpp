/*
 * Splits a span into clock fields and pads each to two digits.
 */
#include "economy/timed/clock_text.hpp"

#include <cstdint>

#include "engine/text/composite_format.hpp"

namespace yolkrise {

std::string ClockText(std::chrono::seconds span) {
  // The remainder keeps the hours below 24: 90061 s is one day and 3661 s, which reads "01:01:01".
  const std::chrono::hh_mm_ss<std::chrono::seconds> parts{span % std::chrono::days{1}};
  const engine::text::FormatArg args[] = {std::int64_t{parts.hours().count()}, std::int64_t{parts.minutes().count()},
                                          std::int64_t{parts.seconds().count()}};
  return engine::text::FormatComposite("{0:D2}:{1:D2}:{2:D2}", args);
}

}  // namespace yolkrise
