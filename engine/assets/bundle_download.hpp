#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "engine/assets/asset_catalogue.hpp"

namespace engine {

/// Fetches a remote bundle into the download cache through the world's
/// `WebRequestSystem`: first its manifest, which must match the catalogue's digest, then
/// every file it lists, each checked against the manifest's size and digest. Only a
/// complete, checked bundle replaces the cached one; `done` receives an empty text on
/// success and the reason otherwise, on the main thread.
class BundleDownload {
 public:
  using Done = std::function<void(const std::string& error)>;

  static void Start(const CatalogueBundle& bundle, const std::filesystem::path& cacheFolder, Done done);
  /// Whether the cache holds this bundle as the catalogue describes it.
  static bool IsCached(const CatalogueBundle& bundle, const std::filesystem::path& cacheFolder);
};

}  // namespace engine
