/*
 * Carries one live event as plain data, with a function that names its members to a visitor.
 */
#pragma once

#include <cstdint>
#include <string>

namespace yolkrise {

/// One configured live event (list `LiveEvents`); dates are Unix seconds.
struct LiveEventConfig {
  std::int32_t ID = 0;
  std::string LoggingID;
  std::string Name;
  bool Enabled = false;
  // 64 bits hold Unix seconds beyond January 2038, where a signed 32-bit count overflows.
  std::int64_t StartDate = 0;
  std::int64_t EndDate = 0;
  // Kept here as unparsed text; YolkriseLiveEventRewards is the structure for its missions and
  // theme.
  std::string Content;
  std::int32_t AssetBundleType = 0;
  std::string AssetBundle;
};

template <class V>
void Fields(V& v, LiveEventConfig& r) {
  v("ID", r.ID);
  v("LoggingID", r.LoggingID);
  v("Name", r.Name);
  v("Enabled", r.Enabled);
  v("StartDate", r.StartDate);
  v("EndDate", r.EndDate);
  v("Content", r.Content);
  v("AssetBundleType", r.AssetBundleType);
  v("AssetBundle", r.AssetBundle);
}

}  // namespace yolkrise
