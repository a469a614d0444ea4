#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset.hpp"

namespace engine {

/// A bundle of assets: a folder holding "manifest.json" and the files it lists. A bundle is
/// read whole or not at all, and every file is checked against the size and digest of the
/// manifest before any of it is used, so a damaged or tampered download is refused.
class AssetBundle {
 public:
  /// The bundle in the folder, or none with the reason in `error`.
  static std::shared_ptr<AssetBundle> LoadFromFolder(const std::filesystem::path& folder, std::string& error);

  const std::string& Name() const { return m_name; }
  const std::vector<Asset>& Assets() const { return m_assets; }

  /// The first asset of that name that is of kind T; none after `Unload`.
  template <class T>
  std::shared_ptr<T> LoadAsset(std::string_view name) const {
    for (const Asset& asset : m_assets)
      if (asset.Name() == name && asset.Is<T>()) return asset.As<T>();
    return nullptr;
  }
  /// Every asset of kind T, in manifest order; empty after `Unload`.
  template <class T>
  std::vector<std::shared_ptr<T>> LoadAllAssets() const {
    std::vector<std::shared_ptr<T>> out;
    for (const Asset& asset : m_assets)
      if (asset.Is<T>()) out.push_back(asset.As<T>());
    return out;
  }

  /// Lets go of the bundle's contents; objects already taken from it stay alive.
  void Unload() { m_assets.clear(); }

 private:
  std::string m_name;
  std::vector<Asset> m_assets;
};

}  // namespace engine
