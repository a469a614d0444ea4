#pragma once

#include <memory>

#include "core/runtime/static_slot.hpp"

namespace vantrel::assets {
class IAssetGroup;
}

namespace yolkrise {

/// The store's manager of skins delivered after shipping.
class IRemoteSkinsManager {
 public:
  virtual ~IRemoteSkinsManager() = default;
  /// Starts a fetch of the remote skin list when it has not loaded yet.
  virtual void RefreshRemoteSkins() = 0;
  /// Starts a fetch unless one runs.
  virtual void FetchRemoteSkinAssets() = 0;
  virtual bool DidLoadRemoteSkins() const = 0;
  /// The asset group of the most recent fetch; none before one.
  virtual std::shared_ptr<vantrel::assets::IAssetGroup> RemoteSkinListAsset() const = 0;
};

/// The remote skins' facade: nothing is fetched, and nothing has loaded, while no manager is
/// registered.
class RemoteSkinsUtility {
 public:
  /// The store registers its manager; null unregisters it.
  static void Register(IRemoteSkinsManager* manager) { s_manager = manager; }
  static bool IsRegistered(const IRemoteSkinsManager* manager) { return s_manager == manager; }
  static void RefreshRemoteSkins() {
    if (s_manager) s_manager->RefreshRemoteSkins();
  }
  static void FetchRemoteSkinAssets() {
    if (s_manager) s_manager->FetchRemoteSkinAssets();
  }
  static bool DidLoadRemoteSkins() { return s_manager && s_manager->DidLoadRemoteSkins(); }
  static std::shared_ptr<vantrel::assets::IAssetGroup> RemoteSkinListAsset() {
    return s_manager ? s_manager->RemoteSkinListAsset() : nullptr;
  }

 private:
  static inline vantrel::runtime::StaticSlot<IRemoteSkinsManager*> s_manager;
};

}  // namespace yolkrise
