#include "gameplay/level_pieces/level_piece_pool.hpp"

#include <algorithm>

#include "core/facades/error_logger.hpp"
#include "core/logging/log_utility.hpp"
#include "core/utility/string_utility.hpp"
#include "engine/loop/world.hpp"
#include "engine/scene/instantiate.hpp"
#include "gameplay/level_pieces/level_piece_pool_service.hpp"
#include "gameplay/level_pieces/level_piece_resource_object.hpp"
#include "gameplay/levels/level_progression_service.hpp"

namespace yolkrise {

void LevelPiecePool::Awake() { LevelPiecePoolService::RegisterLevelPiecePoolComponent(this); }

void LevelPiecePool::OnDestroy() { LevelPiecePoolService::UnregisterLevelPiecePoolComponent(this); }

void LevelPiecePool::PoolLevelPiece(LevelPieceBaseScript& piece) {
  auto& parked = m_pooledPieces[piece.PoolingID];
  // Parked twice, it would be handed out twice at once.
  if (std::find(parked.begin(), parked.end(), engine::Ref<LevelPieceBaseScript>(piece)) != parked.end()) return;
  piece.GetTransform().SetPosition(kParkingPosition);
  piece.ResetLevelPiece();
  piece.GetGameObject().SetActive(false);
  parked.emplace_back(piece);
}

LevelPieceBaseScript* LevelPiecePool::UnpoolLevelPiece(std::string_view pieceId) {
  if (vantrel::runtime::StringUtility::IsBlank(pieceId)) return nullptr;
  auto& parked = m_pooledPieces[std::string(pieceId)];
  while (!parked.empty()) {
    LevelPieceBaseScript* piece = parked.front().Get();
    parked.pop_front();
    if (!piece) continue;  // destroyed with its scene meanwhile
    piece->GetGameObject().SetActive(true);
    return piece;
  }
  return MakePiece(std::string(pieceId));
}

LevelPieceBaseScript* LevelPiecePool::MakePiece(const std::string& pieceId) {
  const auto resource = LevelPieceResourceObject::Load(pieceId);
  if (!resource) {
    const std::string error = "Missing Level Piece: " + pieceId +
                              " cannot be found for level: " + std::to_string(LevelProgressionService::TotalLevelsFinished());
    vantrel::analytics::ErrorLogger::LogError(error);
    vantrel::runtime::LogUtility::Error("{0}", error);
    return nullptr;
  }
  engine::GameObject* copy = engine::Instantiate(*resource->PieceTemplate(), engine::Vec3{}, 0.0f);
  LevelPieceBaseScript* piece = copy ? copy->GetComponent<LevelPieceBaseScript>() : nullptr;
  if (!piece) {
    vantrel::runtime::LogUtility::Error("Level piece {0}: its resource has no LevelPieceBaseScript on its root.", pieceId);
    if (copy) engine::World::Current().Destroy(copy);
    return nullptr;
  }
  piece->PoolingID = pieceId;
  return piece;
}

std::size_t LevelPiecePool::ParkedCount(std::string_view pieceId) const {
  const auto it = m_pooledPieces.find(pieceId);
  return it == m_pooledPieces.end() ? 0 : it->second.size();
}

}  // namespace yolkrise
