#include "engine/assets/asset_bundle.hpp"

#include "engine/assets/asset_bundle_manifest.hpp"
#include "engine/io/file_io.hpp"

namespace engine {

std::shared_ptr<AssetBundle> AssetBundle::LoadFromFolder(const std::filesystem::path& folder, std::string& error) {
  std::string readError;
  const std::optional<std::string> manifestText = ReadWholeFile(folder / AssetBundleManifest::kFileName, &readError);
  if (!manifestText) {
    error = "no bundle manifest in '" + folder.string() + "'";
    return nullptr;
  }
  const std::optional<AssetBundleManifest> manifest = AssetBundleManifest::Parse(*manifestText, error);
  if (!manifest) return nullptr;
  auto bundle = std::make_shared<AssetBundle>();
  bundle->m_name = folder.filename().string();
  for (const AssetBundleEntry& entry : manifest->entries) {
    std::optional<std::string> bytes = ReadWholeFile(folder / entry.file, &readError);
    if (!bytes) {
      error = "'" + entry.file + "' of the bundle cannot be read: " + readError;
      return nullptr;
    }
    if (error = AssetBundleManifest::Check(entry, *bytes); !error.empty()) return nullptr;
    Asset asset = ReadAsset(entry.type, entry.name, std::move(*bytes), (folder / entry.file).string(), error);
    if (!asset) return nullptr;
    bundle->m_assets.push_back(std::move(asset));
  }
  return bundle;
}

}  // namespace engine
