#pragma once

namespace yolkrise {

/// The store's manager of skins delivered from the backend.
class IRemoteSkinsManager {
 public:
  virtual ~IRemoteSkinsManager() = default;
  /// Starts a fetch of the remote skin list when it has not loaded yet.
  virtual void RefreshRemoteSkins() = 0;
  virtual bool DidLoadRemoteSkins() const = 0;
};

/// The remote skins' facade: nothing is fetched, and nothing has loaded, while no manager is
/// registered.
class RemoteSkinsUtility {
 public:
  /// The store registers its manager; null unregisters it.
  static void Register(IRemoteSkinsManager* manager) { s_manager = manager; }
  static void RefreshRemoteSkins() {
    if (s_manager) s_manager->RefreshRemoteSkins();
  }
  static bool DidLoadRemoteSkins() { return s_manager && s_manager->DidLoadRemoteSkins(); }

 private:
  static inline IRemoteSkinsManager* s_manager = nullptr;
};

}  // namespace yolkrise
