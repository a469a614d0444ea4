/*
 * Groups the text colours of one live event as plain data and names each member to a visitor.
 */
#pragma once

#include <cstdint>
#include <string>

namespace yolkrise {

/// The colours of one live event's screens (list `LiveEventUI`).
struct LiveEventUIConfig {
  // FindLiveEventUIConfig compares this number alone and returns the first match, so an entry with
  // Enabled false is still returned.
  std::int32_t ID = 0;
  bool Enabled = false;
  // Colours stay as text and are not checked here; a new record starts with them empty.
  std::string TitleColor;
  std::int32_t TitleColorMode = 0;
  std::string DateColor;
  std::string Skin1TextColor;
  std::string Skin2TextColor;
  std::string Skin3TextColor;
  std::string CompletePopupTextColor;
  std::string BannerHeaderTextColor;
  std::string BannerMissionTextColor;
};

template <class V>
void Fields(V& v, LiveEventUIConfig& r) {
  v("ID", r.ID);
  v("Enabled", r.Enabled);
  v("TitleColor", r.TitleColor);
  v("TitleColorMode", r.TitleColorMode);
  v("DateColor", r.DateColor);
  v("Skin1TextColor", r.Skin1TextColor);
  v("Skin2TextColor", r.Skin2TextColor);
  v("Skin3TextColor", r.Skin3TextColor);
  v("CompletePopupTextColor", r.CompletePopupTextColor);
  v("BannerHeaderTextColor", r.BannerHeaderTextColor);
  v("BannerMissionTextColor", r.BannerMissionTextColor);
}

}  // namespace yolkrise
