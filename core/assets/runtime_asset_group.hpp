#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/assets/i_asset_group.hpp"
#include "engine/routine/routine.hpp"

namespace vantrel::assets {

/// All assets of one key (a label or an address) of the addressable-asset system. A load
/// first checks that the key exists, then what must be downloaded: a download needs the
/// network and enough free storage; then it loads every asset of the key.
class RuntimeAssetGroup final : public IAssetGroup, public std::enable_shared_from_this<RuntimeAssetGroup> {
 public:
  static std::shared_ptr<RuntimeAssetGroup> Create(std::string bundleName);

  const std::string& BundleName() const override { return m_bundleName; }
  void SetBundleName(std::string name) override { m_bundleName = std::move(name); }
  /// Runs one pass of the load on the global context.
  void Load(LoadCallback callback) override;
  /// Gives every loaded asset back to the asset system.
  void Unload() override;
  bool ValidateLoad() const override { return m_loadedAssets.has_value(); }

  /// None until a load has reached its last step.
  const std::optional<std::vector<engine::Asset>>& LoadedAssets() const { return m_loadedAssets; }
  /// The result of the last finished load; none before.
  const std::optional<AssetLoadResult>& LastResult() const { return m_lastResult; }

  /// The space a download needs, in KiB: 0 for nothing to download, else the size in KiB
  /// rounded down, plus one.
  static std::int64_t RequiredSpaceKiB(std::int64_t downloadBytes);

 protected:
  engine::Asset FindAsset(std::string_view name, std::type_index type) override;
  std::optional<std::vector<engine::Asset>> FindAssetsOfType(std::type_index type) override;

 private:
  explicit RuntimeAssetGroup(std::string bundleName) : m_bundleName(std::move(bundleName)) {}
  static engine::Routine LoadRoutine(std::shared_ptr<RuntimeAssetGroup> self, LoadCallback callback);
  void Finish(AssetLoadResult result, const LoadCallback& callback);
  /// False (after reporting when asked) when nothing can be handed out.
  bool CanHandOut();

  std::string m_bundleName;
  std::optional<std::vector<engine::Asset>> m_loadedAssets;
  std::optional<AssetLoadResult> m_lastResult;
};

}  // namespace vantrel::assets
