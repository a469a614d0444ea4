#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "core/assets/asset_load_result.hpp"
#include "engine/assets/asset.hpp"

namespace vantrel::assets {

/// A named group of runtime assets: loaded asynchronously with one `AssetLoadResult`,
/// handing out assets by name or by kind, and unloaded again. Groups are shared objects
/// (a load keeps its group alive until it ends).
class IAssetGroup {
 public:
  using LoadCallback = std::function<void(const AssetLoadResult&)>;

  virtual ~IAssetGroup() = default;

  virtual const std::string& BundleName() const = 0;
  virtual void SetBundleName(std::string name) = 0;
  /// Starts a load; the callback (which may be empty) receives its result.
  virtual void Load(LoadCallback callback) = 0;
  virtual void Unload() = 0;
  /// Whether the group holds loaded content.
  virtual bool ValidateLoad() const = 0;

  /// The asset of that name as a T, or none.
  template <class T>
  std::shared_ptr<T> GetAsset(std::string_view name) {
    return FindAsset(name, typeid(T)).template As<T>();
  }
  /// Every loaded asset that is a T; none when the group has nothing to hand out.
  template <class T>
  std::optional<std::vector<std::shared_ptr<T>>> GetAssetsOfType() {
    std::optional<std::vector<engine::Asset>> found = FindAssetsOfType(typeid(T));
    if (!found) return std::nullopt;
    std::vector<std::shared_ptr<T>> out;
    for (const engine::Asset& asset : *found) out.push_back(asset.As<T>());
    return out;
  }

 protected:
  /// The asset for `GetAsset`; an empty asset when there is none of that name and kind.
  virtual engine::Asset FindAsset(std::string_view name, std::type_index type) = 0;
  virtual std::optional<std::vector<engine::Asset>> FindAssetsOfType(std::type_index type) = 0;
};

}  // namespace vantrel::assets
