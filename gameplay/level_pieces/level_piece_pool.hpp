#pragma once

#include <map>
#include <string>
#include <string_view>

#include "core/runtime/vantrel_behaviour.hpp"
#include "engine/containers/ring_queue.hpp"
#include "engine/object/ref.hpp"
#include "gameplay/level_pieces/level_piece_base_script.hpp"

namespace yolkrise {

/// Recycles the level pieces of a scene: a piece that unloads is parked, switched off, and
/// handed out again for the same ID, first in first out; a piece is copied from its
/// resource only when none of its ID is parked. Registers with `LevelPiecePoolService`
/// while it exists.
class LevelPiecePool : public vantrel::runtime::VantrelBehaviour {
  ENGINE_COMPONENT("LevelPiecePool")
 public:
  static constexpr std::string_view ResourceFolder = "LevelPieces";
  /// Where parked pieces wait, out of every view.
  static constexpr engine::Vec3 kParkingPosition{-300.0f, -300.0f, 0.0f};

  void PoolLevelPiece(LevelPieceBaseScript& piece);
  /// A parked piece of the ID or a new copy; none for a blank ID or one with no resource.
  LevelPieceBaseScript* UnpoolLevelPiece(std::string_view pieceId);
  /// Parked pieces of the ID.
  std::size_t ParkedCount(std::string_view pieceId) const;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  using ParkedPieces = engine::RingQueue<engine::Ref<LevelPieceBaseScript>>;

  LevelPieceBaseScript* MakePiece(const std::string& pieceId);
  /// The parked pieces of the ID; its queue is made the first time the ID is seen.
  ParkedPieces& ParkedFor(std::string_view pieceId);

  std::map<std::string, ParkedPieces, std::less<>> m_pooledPieces;
};

}  // namespace yolkrise
