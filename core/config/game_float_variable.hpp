#pragma once

#include "core/runtime/vantrel_config_asset.hpp"
#include "engine/scene/asset_ref.hpp"

namespace yolkrise {

/// The game's own shared float asset (not one of the maker's variables).
class FloatVariable : public vantrel::runtime::VantrelConfigAsset {
 public:
  float Value = 0.0f;

  /// The value of the asset a scene-data field names; 0 when it is unset or missing.
  static float ValueOf(const engine::AssetRef<FloatVariable>& variable) {
    const std::shared_ptr<FloatVariable> loaded = variable.Load();
    return loaded ? loaded->Value : 0.0f;
  }
};

template <class V>
void Fields(V& v, FloatVariable& f) {
  ConfigAssetFields(v, f);
  v("Value", f.Value);
}

}  // namespace yolkrise
