#include "engine/assets/asset_catalogue.hpp"

#include <algorithm>
#include <cctype>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/io/safe_path.hpp"

namespace engine {

namespace {

std::string Text(const nlohmann::json& object, const char* key) {
  const auto it = object.find(key);
  return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

std::optional<CatalogueBundle> ReadBundle(const nlohmann::json& json) {
  if (!json.is_object()) return std::nullopt;
  CatalogueBundle bundle{Text(json, "name"), Text(json, "url"), 0, Text(json, "sha256")};
  for (char& c : bundle.sha256) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  const bool digest = bundle.sha256.size() == 64 &&
                      std::all_of(bundle.sha256.begin(), bundle.sha256.end(),
                                  [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; });
  const auto size = json.find("size");
  if (!IsPlainName(bundle.name) || bundle.url.empty() || !digest || size == json.end() ||
      !size->is_number_integer() || size->get<std::int64_t>() < 0)
    return std::nullopt;
  bundle.size = size->get<std::int64_t>();  // 64 bits: bundles of 2 GiB and more count in full
  return bundle;
}

std::optional<CatalogueAsset> ReadEntry(const nlohmann::json& json) {
  if (!json.is_object()) return std::nullopt;
  CatalogueAsset asset{Text(json, "address"), {}, Text(json, "name"), Text(json, "type"), Text(json, "file"),
                       Text(json, "bundle")};
  if (const auto labels = json.find("labels"); labels != json.end()) {
    if (!labels->is_array()) return std::nullopt;
    for (const auto& label : *labels) {
      if (!label.is_string()) return std::nullopt;
      asset.labels.push_back(label.get<std::string>());
    }
  }
  if (asset.address.empty()) return std::nullopt;
  if (asset.IsRemote()) {
    if (asset.name.empty()) return std::nullopt;
  } else {
    if (asset.type.empty() || !IsContainedRelativePath(asset.file)) return std::nullopt;
    if (asset.name.empty()) asset.name = asset.address.substr(asset.address.rfind('/') + 1);
  }
  return asset;
}

}  // namespace

AssetCatalogue AssetCatalogue::Parse(std::string_view text, std::vector<std::string>& problems) {
  AssetCatalogue catalogue;
  const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
  if (json.is_discarded() || !json.is_object()) {
    problems.push_back("the catalogue is not a JSON object");
    return catalogue;
  }
  const auto each = [&](const char* key, auto read, auto& into, const char* what) {
    const auto list = json.find(key);
    if (list == json.end()) return;
    if (!list->is_array()) {
      problems.push_back(std::string("\"") + key + "\" is not an array");
      return;
    }
    for (std::size_t i = 0; i < list->size(); ++i) {
      if (auto item = read((*list)[i])) into.push_back(std::move(*item));
      else
        problems.push_back(std::string(what) + " " + std::to_string(i) +
                           " is left out: it is incomplete or names a path that is not allowed");
    }
  };
  each("bundles", ReadBundle, catalogue.bundles, "bundle");
  each("assets", ReadEntry, catalogue.assets, "asset");
  for (const CatalogueAsset& asset : catalogue.assets)
    if (asset.IsRemote() && !catalogue.FindBundle(asset.bundle))
      problems.push_back("asset '" + asset.address + "' names the unknown bundle '" + asset.bundle + "'");
  return catalogue;
}

std::vector<CatalogueAsset> AssetCatalogue::Locate(std::string_view key) const {
  std::vector<CatalogueAsset> found;
  for (const CatalogueAsset& asset : assets)
    if (asset.address == key || std::find(asset.labels.begin(), asset.labels.end(), key) != asset.labels.end())
      found.push_back(asset);
  return found;
}

const CatalogueBundle* AssetCatalogue::FindBundle(std::string_view name) const {
  for (const CatalogueBundle& bundle : bundles)
    if (bundle.name == name) return &bundle;
  return nullptr;
}

}  // namespace engine
