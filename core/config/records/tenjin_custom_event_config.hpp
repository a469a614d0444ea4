#pragma once

#include <string>

namespace yolkrise {

/// An attribution event switch (list `TenjinEvents`).
struct TenjinCustomEventConfig {
  std::string EventName;
  bool IsEnabled = false;
};

template <class V>
void Fields(V& v, TenjinCustomEventConfig& r) {
  v("EventName", r.EventName);
  v("IsEnabled", r.IsEnabled);
}

}  // namespace yolkrise
