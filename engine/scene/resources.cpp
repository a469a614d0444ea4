#include "engine/scene/resources.hpp"

#include <fstream>
#include <sstream>
#include <system_error>

#include <fmt/format.h>

#include "engine/log/log.hpp"

namespace engine {

namespace {
std::filesystem::path& RootSlot() {
  static std::filesystem::path root = YOLKRISE_ASSETS_DIR;
  return root;
}

// Resource paths come from data files; one that could reach outside the root is refused.
bool IsSafe(const std::filesystem::path& path) {
  if (path.empty() || path.is_absolute() || path.has_root_name() || path.has_root_directory()) return false;
  for (const auto& part : path)
    if (part == "..") return false;
  return true;
}

bool IsFile(const std::filesystem::path& path) {
  std::error_code ec;
  return std::filesystem::is_regular_file(path, ec);
}
}  // namespace

void Resources::SetRoot(std::filesystem::path root) {
  RootSlot() = std::move(root);
  Cache().clear();
}

const std::filesystem::path& Resources::Root() { return RootSlot(); }

void Resources::Reset() { SetRoot(YOLKRISE_ASSETS_DIR); }

std::map<Resources::Key, std::shared_ptr<void>>& Resources::Cache() {
  static std::map<Key, std::shared_ptr<void>> cache;
  return cache;
}

std::optional<std::filesystem::path> Resources::Locate(std::string_view path) {
  const std::filesystem::path relative(path);
  if (!IsSafe(relative)) return std::nullopt;
  std::filesystem::path json = Root() / relative;
  json += ".json";
  if (IsFile(json)) return json;
  if (IsFile(Root() / relative)) return Root() / relative;
  return std::nullopt;
}

std::string Resources::FileName(std::string_view path) {
  if (auto file = Locate(path)) return std::filesystem::relative(*file, Root()).generic_string();
  return std::string(path) + ".json";
}

void Resources::ReportProblem(std::string_view path, std::string_view problem) {
  Log::Error(fmt::format("Resource '{}' ({}): {}", path, FileName(path), problem));
}

std::optional<serialization::Json> Resources::ReadJson(std::string_view path) {
  if (!IsSafe(std::filesystem::path(path))) {
    Log::Error(fmt::format("Resource path '{}' is refused: it must stay inside the assets folder", path));
    return std::nullopt;
  }
  const auto file = Locate(path);
  if (!file) {
    Log::Warning(fmt::format("Resource '{}' not found under {}", path, Root().string()));
    return std::nullopt;
  }
  std::ifstream in(*file, std::ios::binary);
  if (!in) {
    ReportProblem(path, "could not be opened");
    return std::nullopt;
  }
  std::ostringstream text;
  text << in.rdbuf();
  serialization::Json json = serialization::Json::parse(text.str(), nullptr, false);
  if (json.is_discarded()) {
    ReportProblem(path, "not valid JSON");
    return std::nullopt;
  }
  return json;
}

void Resources::UnloadUnusedAssets() {
  for (auto it = Cache().begin(); it != Cache().end();) {
    if (it->second.use_count() == 1)
      it = Cache().erase(it);
    else
      ++it;
  }
}

}  // namespace engine
