#pragma once

#include "engine/object/ref.hpp"
#include "gameplay/level_pieces/level_piece_series_generator.hpp"
#include "gameplay/mini_games/mini_game_level_generator.hpp"
#include "gameplay/mini_games/minigame_tutorial_helper.hpp"
#include "gameplay/scenes/base_scene_manager.hpp"

namespace yolkrise {

/// The manager of "MiniGameScene": a short bonus level played in fever mode from the first
/// press. It sets the game type for as long as the scene lives, builds the mini-game's level
/// on its first frame and, for a player who never did, runs the stacking tutorial first.
class MiniGameSceneManager : public BaseSceneManager {
  ENGINE_COMPONENT("MiniGameSceneManager")
 public:
  /// The base's start, then fever mode at once.
  void HandleStartButtonPressed() override;

  LevelPieceSeriesGenerator* LevelPiecesGenerator() const { return m_levelPiecesGenerator.Get(); }

  template <class V>
  friend void Fields(V& v, MiniGameSceneManager& c) {
    Fields(v, static_cast<BaseSceneManager&>(c));
    v("_LevelStringGenerator", c.m_levelStringGenerator);
    v("_LevelPiecesGenerator", c.m_levelPiecesGenerator);
    v("_TutorialHelper", c.m_tutorialHelper);
  }

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void BuildLevel();

  engine::Ref<MiniGameLevelGenerator> m_levelStringGenerator;
  engine::Ref<LevelPieceSeriesGenerator> m_levelPiecesGenerator;
  engine::Ref<MinigameTutorialHelper> m_tutorialHelper;
};

}  // namespace yolkrise
