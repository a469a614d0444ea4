#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "core/runtime/vantrel_behaviour.hpp"
#include "engine/math/vec.hpp"
#include "engine/object/game_object.hpp"
#include "engine/object/ref.hpp"
#include "gameplay/endless/endless_piece_sequence.hpp"
#include "gameplay/level_pieces/level_confiner.hpp"
#include "gameplay/level_pieces/level_piece_base_script.hpp"

namespace yolkrise {

/// The challenge level: a ring of ten pieces around the bird, content and connector pieces
/// in turn, one new piece on the right for every piece left behind, until the challenge's
/// goal stops it and the level end is placed after the last piece. Positions are local to
/// the generator's object.
class EndlessLevelGenerator : public vantrel::runtime::VantrelBehaviour {
  ENGINE_COMPONENT("EndlessLevelGenerator")
 public:
  static constexpr std::int32_t LivePieceCount = 10;

  void GenerateFirstLevelPieces();
  void GenerateNextPiece();
  /// Once: generation ends and the level end is placed where the next piece would go.
  void StopPieceGeneration();
  bool IsGenerationStopped() const { return m_generationStopped; }
  /// The world position of the level-end trigger.
  engine::Vec3 LevelEndPosition() const;
  void HandleWillUnloadPiece(LevelPieceBaseScript& piece);

  const std::array<engine::Ref<LevelPieceBaseScript>, LivePieceCount>& LevelPieceQueue() const { return m_queue; }
  float NextPiecePosition() const { return m_nextPiecePosition; }

  template <class V>
  friend void Fields(V& v, EndlessLevelGenerator& c) {
    v("_LevelEndTilemap", c.m_levelEndTilemap);
    v("_LevelEndTrigger", c.m_levelEndTrigger);
    v("_LevelConfiner", c.m_levelConfiner);
  }

 protected:
  /// Takes the enabled entries of the configured endless piece list.
  void Awake() override;
  void OnDestroy() override;

 private:
  /// The next piece of the sequence from the pool, subscribed to and set up; the connector
  /// when that piece cannot be made (logged); none when neither can.
  LevelPieceBaseScript* SpawnNextPiece();
  LevelPieceBaseScript* SpawnPiece(const std::string& name);
  void Place(LevelPieceBaseScript& piece);
  void MoveTo(engine::GameObject* object, engine::Vec3 local);

  engine::Ref<engine::GameObject> m_levelEndTilemap;
  engine::Ref<engine::GameObject> m_levelEndTrigger;
  engine::Ref<LevelConfiner> m_levelConfiner;

  std::array<engine::Ref<LevelPieceBaseScript>, LivePieceCount> m_queue{};
  std::unique_ptr<EndlessPieceSequence> m_sequence;
  float m_nextPiecePosition = 0.0f;
  bool m_generationStopped = false;
};

}  // namespace yolkrise
