#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// One asset of a bundle: its name, kind, file inside the bundle folder, and the size and
/// SHA-256 digest its bytes must have.
struct AssetBundleEntry {
  std::string name;
  std::string type;
  std::string file;
  std::int64_t size = 0;
  std::string sha256;
};

/// The "manifest.json" of a bundle folder:
///
///     {"assets": [{"name": "Bird", "type": "Text", "file": "bird.txt",
///                  "size": 12, "sha256": "<64 hex digits>"}]}
class AssetBundleManifest {
 public:
  static constexpr std::string_view kFileName = "manifest.json";

  std::vector<AssetBundleEntry> entries;

  /// The whole manifest or none (with the reason): every entry needs all five members, a
  /// file path that stays inside the folder and a well-formed digest.
  static std::optional<AssetBundleManifest> Parse(std::string_view text, std::string& error);
  /// Empty when the bytes are the entry's; otherwise what does not match.
  static std::string Check(const AssetBundleEntry& entry, std::string_view bytes);
};

}  // namespace engine
