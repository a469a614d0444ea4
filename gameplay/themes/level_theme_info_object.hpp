#pragma once

#include <string>

#include "core/runtime/vantrel_config_asset.hpp"

namespace yolkrise {

/// One entry of a theme database: a theme's key and the resource path of its `LevelTheme`.
struct LevelThemeInfoObject : vantrel::runtime::VantrelConfigAsset {
  std::string ThemeKey;
  std::string Path;
  bool IsDefault = false;

  /// An entry without a key or a path names no theme.
  bool IsNull() const { return ThemeKey.empty() || Path.empty(); }
};

template <class V>
void Fields(V& v, LevelThemeInfoObject& e) {
  v("ThemeKey", e.ThemeKey);
  v("Path", e.Path);
  v("IsDefault", e.IsDefault);
}

}  // namespace yolkrise
