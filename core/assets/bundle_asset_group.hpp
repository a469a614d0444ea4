#pragma once

#include <memory>
#include <string>

#include "core/assets/asset_bundle_loader.hpp"
#include "core/assets/i_asset_group.hpp"

namespace vantrel::assets {

/// A group that is one bundle folder, read by `AssetBundleLoader`: the shipped one of the
/// streaming-assets folder (`LocalBundleLoader`) or a downloaded one of the persistent-data
/// folder (`DownloadedBundleLoader`).
class BundleAssetGroup : public IAssetGroup, public std::enable_shared_from_this<BundleAssetGroup> {
 public:
  const std::string& BundleName() const override { return m_bundleName; }
  void SetBundleName(std::string name) override { m_bundleName = std::move(name); }
  /// Reads the bundle; a bundle that could not be read is reported as a failure.
  void Load(LoadCallback callback) override;
  /// Lets go of the bundle's contents; the group keeps the bundle itself.
  void Unload() override;
  bool ValidateLoad() const override { return m_bundle != nullptr; }

  const std::shared_ptr<engine::AssetBundle>& Bundle() const { return m_bundle; }

 protected:
  enum class Folder { StreamingAssets, Downloads };
  BundleAssetGroup(std::string bundleName, Folder folder) : m_bundleName(std::move(bundleName)), m_folder(folder) {}

  engine::Asset FindAsset(std::string_view name, std::type_index type) override;
  std::optional<std::vector<engine::Asset>> FindAssetsOfType(std::type_index type) override;

 private:
  std::string m_bundleName;
  Folder m_folder;
  std::shared_ptr<engine::AssetBundle> m_bundle;
};

/// The bundle shipped in the streaming-assets folder.
class LocalBundleLoader final : public BundleAssetGroup {
 public:
  static std::shared_ptr<LocalBundleLoader> Create(std::string bundleName) {
    return std::shared_ptr<LocalBundleLoader>(new LocalBundleLoader(std::move(bundleName)));
  }

 private:
  explicit LocalBundleLoader(std::string bundleName) : BundleAssetGroup(std::move(bundleName), Folder::StreamingAssets) {}
};

/// A bundle downloaded earlier into the persistent-data folder; its files are checked
/// against its manifest when it is read.
class DownloadedBundleLoader final : public BundleAssetGroup {
 public:
  static std::shared_ptr<DownloadedBundleLoader> Create(std::string bundleName) {
    return std::shared_ptr<DownloadedBundleLoader>(new DownloadedBundleLoader(std::move(bundleName)));
  }

 private:
  explicit DownloadedBundleLoader(std::string bundleName) : BundleAssetGroup(std::move(bundleName), Folder::Downloads) {}
};

}  // namespace vantrel::assets
