// Feeds arbitrary text to the asset catalogue and the bundle manifest readers; the first byte
// picks which. Nothing they keep may name a file outside its folder, and a kept bundle name
// must be a plain name: downloads and reads are placed by these names.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset_bundle_manifest.hpp"
#include "engine/assets/asset_catalogue.hpp"
#include "engine/io/safe_path.hpp"
#include "fuzz/fuzz_input.hpp"

namespace {

// A relative path that stays below its folder: not absolute, no ".." part.
bool StaysInside(const std::string& file) {
  const std::filesystem::path path(file);
  if (path.is_absolute() || path.has_root_name() || path.has_root_directory()) return false;
  for (const auto& part : path)
    if (part == "..") return false;
  return true;
}

void CheckCatalogue(std::string_view text) {
  std::vector<std::string> problems;
  const engine::AssetCatalogue catalogue = engine::AssetCatalogue::Parse(text, problems);
  for (const auto& bundle : catalogue.bundles)
    if (!engine::IsPlainName(bundle.name)) std::abort();
  for (const auto& asset : catalogue.assets) {
    if (!asset.IsRemote() && !StaysInside(asset.file)) std::abort();
    if (catalogue.Locate(asset.address).empty()) std::abort();
  }
}

void CheckBundleManifest(std::string_view text) {
  std::string error;
  const auto manifest = engine::AssetBundleManifest::Parse(text, error);
  if (!manifest) return;
  for (const auto& entry : manifest->entries) {
    if (!StaysInside(entry.file)) std::abort();
    (void)engine::AssetBundleManifest::Check(entry, text);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::string_view text = yolkrise::fuzz::InputText(data + 1, size - 1);
  if (data[0] % 2 == 0)
    CheckCatalogue(text);
  else
    CheckBundleManifest(text);
  return 0;
}
