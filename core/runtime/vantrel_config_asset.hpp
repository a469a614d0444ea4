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

 private:
  bool m_isEnabled = true;  // "_IsEnabled"
};

}  // namespace vantrel::runtime
