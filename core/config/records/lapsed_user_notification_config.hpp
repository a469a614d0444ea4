#pragma once

#include <cstdint>
#include <string>

namespace yolkrise {

/// A notification sent when the player stays away (list `LapsedUserNotifications`).
struct LapsedUserNotificationConfig {
  std::int32_t Id = 0;
  bool Enabled = false;
  std::string Title;
  std::string Message;
  bool IsRepeating = false;
  std::int32_t Hours = 0;
  std::string Intent;
};

template <class V>
void Fields(V& v, LapsedUserNotificationConfig& r) {
  v("Id", r.Id);
  v("Enabled", r.Enabled);
  v("Title", r.Title);
  v("Message", r.Message);
  v("IsRepeating", r.IsRepeating);
  v("Hours", r.Hours);
  v("Intent", r.Intent);
}

}  // namespace yolkrise
