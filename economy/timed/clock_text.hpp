#pragma once

#include <chrono>
#include <string>

namespace yolkrise {

/// The hours, minutes and seconds of a span as "hh:mm:ss", whatever the locale; whole days
/// are dropped (25 hours read "01:00:00"), as the timers show them.
std::string ClockText(std::chrono::seconds span);

}  // namespace yolkrise
