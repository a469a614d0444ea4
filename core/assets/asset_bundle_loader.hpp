#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/assets/asset_bundle.hpp"
#include "engine/routine/routine.hpp"

namespace vantrel::assets {

/// Reads bundle folders for the bundle groups, in routines on the global context.
class AssetBundleLoader {
 public:
  /// Receives the bundle, or none when it could not be read.
  using Callback = std::function<void(std::shared_ptr<engine::AssetBundle>)>;

  /// The bundle of that name in the streaming-assets folder.
  static void LoadFromAssets(const std::string& bundleName, Callback callback);
  /// The bundle of that name in the persistent-data folder, placed there by a download.
  static void LoadFromDownloads(const std::string& bundleName, Callback callback);

 private:
  static void Start(const std::filesystem::path& folder, const std::string& bundleName, Callback callback);
  static engine::Routine LoadBundleRoutine(std::filesystem::path path, Callback callback);
};

}  // namespace vantrel::assets
