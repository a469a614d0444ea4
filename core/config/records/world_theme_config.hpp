#pragma once

#include <string>

namespace yolkrise {

/// A world theme (list `WorldThemes`).
struct WorldThemeConfig {
  std::string ThemeID;
  std::string ThemeName;
  std::string ThemePreview;
};

template <class V>
void Fields(V& v, WorldThemeConfig& r) {
  v("ThemeID", r.ThemeID);
  v("ThemeName", r.ThemeName);
  v("ThemePreview", r.ThemePreview);
}

}  // namespace yolkrise
