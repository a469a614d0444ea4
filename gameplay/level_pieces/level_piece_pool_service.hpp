#pragma once

#include <string_view>

#include "engine/object/ref.hpp"

namespace yolkrise {

class LevelPiecePool;
class LevelPieceBaseScript;

/// The level-piece pool of the loaded scene. Without one, no piece is handed out and a
/// piece handed back is refused (it then destroys itself).
class LevelPiecePoolService final {
 public:
  LevelPiecePoolService() = delete;

  /// A later pool replaces an earlier one.
  static void RegisterLevelPiecePoolComponent(LevelPiecePool* pool);
  /// Forgets the pool only when it is the registered one.
  static void UnregisterLevelPiecePoolComponent(LevelPiecePool* pool);
  static LevelPieceBaseScript* UnpoolLevelPiece(std::string_view pieceId);
  /// True when a pool took the piece.
  static bool PoolLevelPiece(LevelPieceBaseScript& piece);

 private:
  static engine::Ref<LevelPiecePool>& Pool();
};

}  // namespace yolkrise
