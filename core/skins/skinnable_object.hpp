#pragma once

#include <string>

#include "core/runtime/vantrel_config_asset.hpp"
#include "engine/assets/asset_reference.hpp"

namespace vantrel::runtime {

/// A skin: its key, its kind ("PLAYER" or "HOUSE") and the addressable display object that
/// shows it. The key is also the localisation key of the skin's name.
class SkinnableObject : public VantrelConfigAsset {
 public:
  static constexpr const char* kPlayerSkinType = "PLAYER";
  static constexpr const char* kHouseSkinType = "HOUSE";

  ~SkinnableObject() override = default;

  const std::string& SkinKey() const { return m_skinKey; }
  const std::string& SkinType() const { return m_skinType; }
  const engine::AssetReference& Asset() const { return m_asset; }
  void SetSkinKey(std::string key) { m_skinKey = std::move(key); }
  void SetSkinType(std::string type) { m_skinType = std::move(type); }
  void SetAsset(engine::AssetReference asset) { m_asset = std::move(asset); }

  template <class V>
  friend void SkinnableObjectFields(V& v, SkinnableObject& s) {
    ConfigAssetFields(v, s);
    v("SkinKey", s.m_skinKey);
    v("SkinType", s.m_skinType);
    v("Asset", s.m_asset);
  }

 private:
  std::string m_skinKey;
  std::string m_skinType = kPlayerSkinType;
  engine::AssetReference m_asset;
};

template <class V>
void Fields(V& v, SkinnableObject& s) {
  SkinnableObjectFields(v, s);
}

}  // namespace vantrel::runtime
