#pragma once

#include <string>

#include "core/runtime/vantrel_config_asset.hpp"

namespace vantrel::features {

/// The build's identity, shipped as the named resource "PlayerSettings".
class PlayerSettingsData : public runtime::VantrelConfigAsset {
 public:
  std::string Version = "0";
  int VersionCode = 0;
};

template <class V>
void Fields(V& v, PlayerSettingsData& s) {
  ConfigAssetFields(v, s);
  v("Version", s.Version);
  v("VersionCode", s.VersionCode);
}

}  // namespace vantrel::features
