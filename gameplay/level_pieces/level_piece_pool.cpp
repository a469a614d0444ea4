#include "gameplay/level_pieces/level_piece_pool.hpp"

#include <algorithm>

#include "core/facades/error_logger.hpp"
#include "core/logging/log_utility.hpp"
#include "core/utility/string_utility.hpp"
#include "engine/loop/world.hpp"
#include "engine/scene/instantiate.hpp"
#include "gameplay/level_pieces/level_piece_pool_service.hpp"
#include "gameplay/level_pieces/level_piece_resource_object.hpp"
#include "gameplay/level_pieces/level_piece_series_generator.hpp"
#include "gameplay/levels/level_progression_service.hpp"

namespace yolkrise {

namespace {
// No more copies of one piece are alive, and so parked, at once than a level keeps alive.
constexpr std::size_t kParkedPiecesPerId = LevelPieceSeriesGenerator::LivePieceCount;
}  // namespace

void LevelPiecePool::Awake() { LevelPiecePoolService::RegisterLevelPiecePoolComponent(this); }

void LevelPiecePool::OnDestroy() { LevelPiecePoolService::UnregisterLevelPiecePoolComponent(this); }

void LevelPiecePool::PoolLevelPiece(LevelPieceBaseScript& piece) {
  ParkedPieces& parked = ParkedFor(piece.PoolingID);
  const engine::Ref<LevelPieceBaseScript> handle(piece);
  // Parked twice, it would be handed out twice at once.
  if (std::find(parked.begin(), parked.end(), handle) != parked.end()) return;
  piece.GetTransform().SetPosition(kParkingPosition);
  piece.ResetLevelPiece();
  piece.GetGameObject().SetActive(false);
  parked.push_back(handle);
}

LevelPieceBaseScript* LevelPiecePool::UnpoolLevelPiece(std::string_view pieceId) {
  if (vantrel::runtime::StringUtility::IsBlank(pieceId)) return nullptr;
  ParkedPieces& parked = ParkedFor(pieceId);
  while (!parked.empty()) {
    LevelPieceBaseScript* piece = parked.front().Get();
    parked.pop_front();
    if (!piece) continue;  // destroyed with its scene meanwhile
    piece->GetGameObject().SetActive(true);
    return piece;
  }
  return MakePiece(std::string(pieceId));
}

LevelPiecePool::ParkedPieces& LevelPiecePool::ParkedFor(std::string_view pieceId) {
  // Looked up by the view, so a piece ID seen before costs no key copy.
  const auto place = m_pooledPieces.lower_bound(pieceId);
  if (place != m_pooledPieces.end() && place->first == pieceId) return place->second;
  ParkedPieces& parked = m_pooledPieces.emplace_hint(place, std::string(pieceId), ParkedPieces{})->second;
  // Room made now, so that parking the ID's first copy, often in the middle of play,
  // allocates nothing.
  parked.reserve(kParkedPiecesPerId);
  return parked;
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
    if (copy) copy->GetWorld().Destroy(copy);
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
