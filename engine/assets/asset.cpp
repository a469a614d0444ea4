#include "engine/assets/asset.hpp"

namespace engine {

Asset ReadAsset(std::string_view kind, std::string name, std::string bytes, std::string& error) {
  if (kind == "Text") return Asset(std::move(name), std::make_shared<TextAsset>(TextAsset{std::move(bytes)}));
  error = "unknown asset type '" + std::string(kind) + "'";
  return {};
}

}  // namespace engine
