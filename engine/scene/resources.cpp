/*
 * Turns a resource path into a file below the root, and that file into a shared JSON tree or a
 * prefab. Two stores sit behind it: loaded objects keyed by path and type, and parsed trees keyed
 * by file name and kept with their text. A read goes to the disk before a stored tree is reused,
 * and reuse needs the same bytes. Clear empties both stores, while UnloadUnusedAssets touches only
 * the loaded objects.
 */
#include "engine/scene/resources.hpp"

#include <algorithm>
#include <system_error>
#include <unordered_map>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/io/file_io.hpp"
#include "engine/log/log.hpp"
#include "engine/platform/paths.hpp"
#include "engine/serialization/json_codec.hpp"
#include "engine/statics/static_reset.hpp"

namespace engine {

namespace {

// Resource paths come from data files; one that could reach outside the root is refused.
bool IsSafe(const std::filesystem::path& path) {
  // On Windows "C:x" and "/x" are not absolute, yet joining either to the root would replace part
  // of it, so root names and root directories are tested as well.
  if (path.empty() || path.is_absolute() || path.has_root_name() || path.has_root_directory()) return false;
  // Whole parts are compared: "a..b" passes, while "a/../b" is refused even though it would end up
  // inside.
  for (const auto& part : path)
    if (part == "..") return false;
  return true;
}

bool IsFile(const std::filesystem::path& path) {
  // With an error code, a failed lookup answers false instead of throwing.
  std::error_code ec;
  return std::filesystem::is_regular_file(path, ec);
}

// The last tree parsed from each file, with the bytes it was parsed from.
struct ParsedFile {
  std::string text;
  std::shared_ptr<const serialization::Json> tree;
};

std::unordered_map<std::string, ParsedFile>& ParsedFiles() {
  static std::unordered_map<std::string, ParsedFile> files;
  return files;
}
}  // namespace

std::filesystem::path Resources::Root() { return Paths::StreamingAssetsPath(); }

void Resources::Clear() {
  Cache().clear();
  ParsedFiles().clear();
}

Resources::CacheMap& Resources::Cache() {
  static CacheMap cache;
  return cache;
}

std::optional<std::filesystem::path> Resources::Locate(std::string_view path) {
  const std::filesystem::path relative(path);
  if (!IsSafe(relative)) return std::nullopt;
  const std::filesystem::path root = Root();
  std::filesystem::path json = root / relative;
  // Appends to the name and keeps dots already in it: "a.b" becomes "a.b.json", where replacing
  // the extension would lose ".b".
  json += ".json";
  if (IsFile(json)) return json;
  if (IsFile(root / relative)) return root / relative;
  return std::nullopt;
}

std::string Resources::FileName(std::string_view path) {
  // A resource without a file is still named in reports, by the JSON file it would have had.
  if (auto file = Locate(path)) return std::filesystem::relative(*file, Root()).generic_string();
  return std::string(path) + ".json";
}

void Resources::ReportProblem(std::string_view path, std::string_view problem) {
  Log::Error(fmt::format("Resource '{}' ({}): {}", path, FileName(path), problem));
}

std::shared_ptr<const serialization::Json> Resources::ReadSharedJson(std::string_view path) {
  if (!IsSafe(std::filesystem::path(path))) {
    Log::Error(fmt::format("Resource path '{}' is refused: it must stay inside the assets folder", path));
    return nullptr;
  }
  const auto file = Locate(path);
  if (!file) {
    Log::Warning(fmt::format("Resource '{}' not found under {}", path, Root().string()));
    return nullptr;
  }
  std::string error;
  std::optional<std::string> text = ReadWholeFile(*file, &error);
  if (!text) {
    ReportProblem(path, "could not be read: " + error);
    return nullptr;
  }
  const auto known = ParsedFiles().find(file->string());
  if (known != ParsedFiles().end() && known->second.text == *text) return known->second.tree;
  std::optional<serialization::Json> json = serialization::ParseJson(*text);
  if (!json) {
    ReportProblem(path, "not valid JSON");
    return nullptr;
  }
  auto tree = std::make_shared<const serialization::Json>(std::move(*json));
  // Replaces the tree of an older text. Whoever still holds that older tree keeps it alive through
  // its own shared pointer.
  ParsedFiles().insert_or_assign(file->string(), ParsedFile{std::move(*text), tree});
  return tree;
}

std::optional<serialization::Json> Resources::ReadJson(std::string_view path) {
  if (const auto tree = ReadSharedJson(path)) return *tree;
  return std::nullopt;
}

template <>
std::shared_ptr<Prefab> Resources::Read<Prefab>(std::string_view path) {
  std::shared_ptr<const serialization::Json> json = ReadSharedJson(path);
  if (!json) return nullptr;
  if (!json->is_object()) {
    ReportProblem(path, "a prefab must be a JSON object");
    return nullptr;
  }
  return Prefab::Sharing(std::string(path), FileName(path), std::move(json));
}

std::string Resources::PathOf(const void* resource) {
  // Searches the whole cache by address, so the cost grows with the number of loaded resources.
  const auto found = std::find_if(Cache().begin(), Cache().end(), [&](const auto& entry) { return entry.second.get() == resource; });
  return found == Cache().end() ? std::string() : found->first.first;
}

void Resources::UnloadUnusedAssets() {
  for (auto it = Cache().begin(); it != Cache().end();) {
    // A count of one means that the cache's own pointer is the last.
    if (it->second.use_count() == 1)
      it = Cache().erase(it);
    else
      ++it;
  }
}

namespace {

// The resources read from a test's folder are forgotten with it.
const StaticReset kReset{&Resources::Clear};

}  // namespace

}  // namespace engine
