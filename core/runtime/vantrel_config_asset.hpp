#pragma once

namespace vantrel::runtime {

/// Base of the maker's configuration assets: data objects shared by the whole run,
/// loaded from the game's assets rather than placed on scene objects.
class VantrelConfigAsset {
 public:
  VantrelConfigAsset() = default;
  VantrelConfigAsset(const VantrelConfigAsset&) = default;
  VantrelConfigAsset& operator=(const VantrelConfigAsset&) = default;
  virtual ~VantrelConfigAsset() = default;

  bool IsEnabled() const { return m_isEnabled; }
  void SetIsEnabled(bool enabled) { m_isEnabled = enabled; }

  /// The base's part of a field table: the field table of an asset read from data starts
  /// with it, so that data can switch the asset off.
  template <class V>
  friend void ConfigAssetFields(V& v, VantrelConfigAsset& asset) {
    v("_IsEnabled", asset.m_isEnabled);
  }

 private:
  bool m_isEnabled = true;  // "_IsEnabled"
};

}  // namespace vantrel::runtime
