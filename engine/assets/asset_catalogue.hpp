#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A bundle that the catalogue fetches from a server: the folder at `url` holds its
/// "manifest.json", whose SHA-256 digest the catalogue carries, and the files that manifest
/// lists. `size` is what a download of it costs, in bytes.
struct CatalogueBundle {
  std::string name;
  std::string url;
  std::int64_t size = 0;
  std::string sha256;
};

/// One addressable asset: an address and labels to find it by, and either a file of the
/// shipped assets (`file`, of kind `type`) or an asset of a remote bundle (`bundle`, the
/// asset named `name` in it).
struct CatalogueAsset {
  std::string address;
  std::vector<std::string> labels;
  std::string name;
  std::string type;
  std::string file;
  std::string bundle;

  bool IsRemote() const { return !bundle.empty(); }
};

/// The content catalogue: which assets exist under which addresses and labels, and where
/// their bytes come from.
///
///     {"bundles": [{"name": "remote_skins", "url": "https://cdn/remote_skins",
///                   "size": 3072, "sha256": "<digest of the bundle's manifest>"}],
///      "assets": [{"address": "Skins/Bird", "labels": ["remote_skinnable"],
///                  "type": "Text", "file": "skins/bird.txt"},
///                 {"address": "Skins/Cape", "labels": ["remote_skinnable"],
///                  "bundle": "remote_skins", "name": "Cape"}]}
class AssetCatalogue {
 public:
  std::vector<CatalogueBundle> bundles;
  std::vector<CatalogueAsset> assets;

  /// Reads the catalogue text. An entry that is incomplete, names a file outside the
  /// assets folder, or a bundle whose name is not a plain name is left out and described
  /// in `problems`.
  static AssetCatalogue Parse(std::string_view text, std::vector<std::string>& problems);

  /// The assets whose address is the key or whose labels include it, in catalogue order.
  std::vector<CatalogueAsset> Locate(std::string_view key) const;
  const CatalogueBundle* FindBundle(std::string_view name) const;
};

}  // namespace engine
