#pragma once

#include <cstdint>

namespace yolkrise {

/// Daily logins: when the last one was (Unix seconds) and how many there were.
struct DailyLoginTracker {
  std::int64_t LastLoginTimestamp = 0;
  std::int32_t LoginCount = 0;
};

template <class V>
void Fields(V& v, DailyLoginTracker& r) {
  v("LastLoginTimestamp", r.LastLoginTimestamp);
  v("LoginCount", r.LoginCount);
}

}  // namespace yolkrise
