/*
 * Loads a piece's template from the resources and wraps it with its ID; a step that fails ends the
 * load with null, so a returned object has both its template and its ID set.
 */
#include "gameplay/level_pieces/level_piece_resource_object.hpp"

#include "engine/io/safe_path.hpp"
#include "engine/scene/resources.hpp"

namespace yolkrise {

std::unique_ptr<LevelPieceResourceObject> LevelPieceResourceObject::Load(std::string_view pieceId) {
  if (!engine::IsPlainName(pieceId)) return nullptr;
  const std::string path = std::string(kResourceFolder) + "/" + std::string(pieceId);
  if (!engine::Resources::Exists(path)) return nullptr;
  std::shared_ptr<engine::Prefab> prefab = engine::Resources::Load<engine::Prefab>(path);
  if (!prefab) return nullptr;
  auto resource = std::make_unique<LevelPieceResourceObject>();
  resource->SetPieceTemplate(std::move(prefab));
  resource->SetPieceID(std::string(pieceId));
  return resource;
}

}  // namespace yolkrise
