#include "engine/assets/asset.hpp"

#include <optional>

#include "engine/assets/asset_readers.hpp"
#include "engine/render/sprite_atlas.hpp"
#include "engine/scene/prefab.hpp"
#include "engine/serialization/json_codec.hpp"
#include "engine/serialization/json_fields.hpp"

namespace engine {

Asset ReadAsset(std::string_view kind, std::string name, std::string bytes, std::string_view source,
                std::string& error) {
  if (kind == "Text") return Asset(std::move(name), std::make_shared<TextAsset>(TextAsset{std::move(bytes)}));
  if (kind == "Prefab") {
    std::optional<serialization::Json> root = serialization::ParseJson(bytes, &error);
    if (!root || !root->is_object()) {
      if (root) error = "a prefab must be a JSON object";
      return {};
    }
    auto prefab = std::make_shared<Prefab>(name, std::string(source), std::move(*root));
    return Asset(std::move(name), std::move(prefab));
  }
  if (kind == "SpriteAtlas") {
    std::shared_ptr<SpriteAtlas> atlas = ReadSpriteAtlas(bytes, error);
    return atlas ? Asset(std::move(name), std::move(atlas)) : Asset();
  }
  if (const AssetReaders::Reader* reader = AssetReaders::Find(kind)) return (*reader)(std::move(name), std::move(bytes), error);
  error = "unknown asset type '" + std::string(kind) + "'";
  return {};
}

}  // namespace engine
