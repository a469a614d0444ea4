#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/runtime/vantrel_behaviour.hpp"
#include "engine/scene/asset_ref.hpp"
#include "gameplay/level_pieces/level_piece_library.hpp"

namespace yolkrise {

/// The level text of a mini-game: the level's own piece list, or a random string of pieces
/// from the mini-game library when the level asks for "random" or every level is finished.
class MiniGameLevelGenerator : public vantrel::runtime::VantrelBehaviour {
  ENGINE_COMPONENT("MiniGameLevelGenerator")
 public:
  static constexpr std::string_view kRandomLevel = "random";

  // Scene data.
  engine::AssetRef<LevelPieceLibrary> _MiniGamePieceLibrary;
  std::int32_t LevelPieceCount = 10;

  /// The pieces of the mini-game at that level order, joined by ':'. A level order the
  /// database does not hold plays a random mini-game.
  std::string GenerateLevelForMiniGame(std::int32_t levelOrder, bool allLevelsFinished) const;
};

template <class V>
void Fields(V& v, MiniGameLevelGenerator& c) {
  v("_MiniGamePieceLibrary", c._MiniGamePieceLibrary);
  v("LevelPieceCount", c.LevelPieceCount);
}

}  // namespace yolkrise
