#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/runtime/vantrel_behaviour.hpp"
#include "engine/object/game_object.hpp"
#include "engine/object/ref.hpp"
#include "engine/scene/asset_ref.hpp"
#include "gameplay/level_pieces/level_confiner.hpp"
#include "gameplay/level_pieces/level_piece_base_script.hpp"
#include "gameplay/level_pieces/level_piece_info_library.hpp"
#include "gameplay/level_pieces/level_piece_series.hpp"

namespace yolkrise {

/// Builds a classic level from its series: places the level end, keeps ten pieces alive
/// from left to right, adds a piece on the right whenever one on the left unloads, and
/// numbers the checkpoints. Positions are local to the generator's object.
///
/// The level end stands where the last piece ends. It is first placed at the sum of the
/// pieces' configured lengths and moved whenever a placed piece's width differs from its
/// length (logged), or a piece cannot be made (logged, left out), so the two agree once the
/// last piece is placed.
class LevelPieceSeriesGenerator : public vantrel::runtime::VantrelBehaviour {
  ENGINE_COMPONENT("LevelPieceSeriesGenerator")
 public:
  static constexpr std::int32_t LivePieceCount = 10;
  static constexpr std::string_view CheckpointPieceID = LevelPieceSeries::CheckPointPieceID;

  /// The series to build; set by the scene before `GenerateLevel`.
  std::shared_ptr<LevelPieceSeries> CurrentLevelPieceSeries;
  /// The last checkpoint numbered; the scene presets it to the saved checkpoint index.
  std::int32_t CurrentCPIndex = 0;

  void GenerateLevel();
  void PlaceLevelEnd();
  void GenerateFirstLevelPieces();
  void GenerateNextPiece();
  /// A piece of the ID from the pool, subscribed to and set up; none when it cannot be made.
  LevelPieceBaseScript* SpawnPiece(const std::string& pieceId);
  void UnloadPiecesBefore(LevelPieceBaseScript& piece);
  void HandleWillUnloadPiece(LevelPieceBaseScript& piece);
  /// Every piece at once at the origin, for looking at a whole series.
  void LoadLevelCompletely();
  void ClearLevel();

  const std::array<engine::Ref<LevelPieceBaseScript>, LivePieceCount>& LevelPieceQueue() const { return m_queue; }
  std::int32_t NextPieceIndex() const { return m_nextPieceIndex; }
  float NextPiecePosition() const { return m_nextPiecePosition; }
  /// Where the level end stands, in local x.
  float LevelLength() const { return m_levelLength; }
  float LastCheckpointEnd() const { return m_lastCheckpointEnd; }

  template <class V>
  friend void Fields(V& v, LevelPieceSeriesGenerator& c) {
    v("_LevelEndTrigger", c.m_levelEndTrigger);
    v("_LevelConfiner", c.m_levelConfiner);
    v("_LevelEndTilemap", c.m_levelEndTilemap);
    v("_LevelPieceInfoLibrary", c.m_levelPieceInfoLibrary);
  }

 protected:
  void OnDestroy() override;

 private:
  std::int32_t PieceCount() const;
  const std::string& PieceIdAt(std::int32_t index) const;
  /// The next piece of the series that can be made, from `m_nextPieceIndex` on; pieces
  /// that cannot be made are skipped and their length taken off the level.
  LevelPieceBaseScript* SpawnNextMakeablePiece();
  void PlaceAt(LevelPieceBaseScript& piece, float localX);
  /// The configured length of a piece; 0 (logged) for a piece the library does not know.
  std::int32_t ConfiguredLength(const std::string& pieceId) const;
  void MoveLevelEnd(float localX);
  void AdjustLevelLength(float delta);

  engine::Ref<engine::GameObject> m_levelEndTrigger;
  engine::Ref<LevelConfiner> m_levelConfiner;
  engine::Ref<engine::GameObject> m_levelEndTilemap;
  engine::AssetRef<LevelPieceInfoLibrary> m_levelPieceInfoLibrary;

  std::vector<engine::Ref<LevelPieceBaseScript>> m_loadedPieces;
  std::array<engine::Ref<LevelPieceBaseScript>, LivePieceCount> m_queue{};
  std::int32_t m_nextPieceIndex = 0;
  float m_nextPiecePosition = 0.0f;
  float m_levelLength = 0.0f;
  float m_lastCheckpointEnd = 0.0f;
};

}  // namespace yolkrise
