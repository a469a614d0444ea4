#include "engine/assets/asset_bundle_manifest.hpp"

#include <cctype>

#include <nlohmann/json.hpp>

#include "engine/codec/sha256.hpp"
#include "engine/io/safe_path.hpp"

namespace engine {

namespace {

bool IsDigest(const std::string& text) {
  if (text.size() != 64) return false;
  for (char c : text)
    if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
  return true;
}

std::optional<AssetBundleEntry> ReadEntry(const nlohmann::json& json) {
  if (!json.is_object()) return std::nullopt;
  const auto text = [&](const char* key) -> std::optional<std::string> {
    const auto it = json.find(key);
    if (it == json.end() || !it->is_string()) return std::nullopt;
    return it->get<std::string>();
  };
  const auto size = json.find("size");
  AssetBundleEntry entry;
  const auto name = text("name"), type = text("type"), file = text("file"), sha256 = text("sha256");
  if (!name || name->empty() || !type || !file || !IsContainedRelativePath(*file) || !sha256 || !IsDigest(*sha256) ||
      size == json.end() || !size->is_number_integer() || size->get<std::int64_t>() < 0)
    return std::nullopt;
  return AssetBundleEntry{*name, *type, *file, size->get<std::int64_t>(), *sha256};
}

}  // namespace

std::optional<AssetBundleManifest> AssetBundleManifest::Parse(std::string_view text, std::string& error) {
  const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
  if (json.is_discarded() || !json.is_object() || !json.contains("assets") || !json["assets"].is_array()) {
    error = "the manifest is not an object with an \"assets\" array";
    return std::nullopt;
  }
  AssetBundleManifest manifest;
  std::size_t index = 0;
  for (const nlohmann::json& item : json["assets"]) {
    std::optional<AssetBundleEntry> entry = ReadEntry(item);
    if (!entry) {
      error = "asset " + std::to_string(index) + " of the manifest lacks a name, type, file inside the bundle, size "
              "or SHA-256 digest";
      return std::nullopt;
    }
    manifest.entries.push_back(std::move(*entry));
    ++index;
  }
  return manifest;
}

std::string AssetBundleManifest::Check(const AssetBundleEntry& entry, std::string_view bytes) {
  if (static_cast<std::int64_t>(bytes.size()) != entry.size)
    return "'" + entry.file + "' has " + std::to_string(bytes.size()) + " bytes, not " + std::to_string(entry.size);
  std::string digest = Sha256Hex(bytes);
  std::string expected = entry.sha256;
  for (char& c : expected) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (digest != expected) return "'" + entry.file + "' does not match its digest";
  return {};
}

}  // namespace engine
