/*
 * Holds the one registered pool in a function-local static and forwards unpool and pool requests
 * to it. The reference is read anew on each call, and an empty one yields null or false.
 */
#include "gameplay/level_pieces/level_piece_pool_service.hpp"

#include "gameplay/level_pieces/level_piece_pool.hpp"

namespace yolkrise {

engine::Ref<LevelPiecePool>& LevelPiecePoolService::Pool() {
  static engine::Ref<LevelPiecePool> pool;
  return pool;
}

void LevelPiecePoolService::RegisterLevelPiecePoolComponent(LevelPiecePool* pool) {
  if (Pool().Get() != pool) Pool() = pool;
}

void LevelPiecePoolService::UnregisterLevelPiecePoolComponent(LevelPiecePool* pool) {
  // Compared by instance ID, so an old pool that unregisters after its successor has registered
  // leaves the successor in place.
  if (Pool().Id() == (pool ? pool->GetInstanceId() : 0)) Pool().Reset();
}

LevelPieceBaseScript* LevelPiecePoolService::UnpoolLevelPiece(std::string_view pieceId) {
  LevelPiecePool* pool = Pool().Get();
  return pool ? pool->UnpoolLevelPiece(pieceId) : nullptr;
}

bool LevelPiecePoolService::PoolLevelPiece(LevelPieceBaseScript& piece) {
  LevelPiecePool* pool = Pool().Get();
  if (!pool) return false;
  pool->PoolLevelPiece(piece);
  return true;
}

}  // namespace yolkrise
