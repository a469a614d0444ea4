#pragma once

#include "core/runtime/event.hpp"
#include "engine/math/vec.hpp"
#include "engine/object/game_object.hpp"

namespace yolkrise {

class PlayerController;
class VirtualCameraController;

/// What the objects of a running game report: the bird, the eggs, the enemies, the terrain,
/// the level pieces, the camera, the tutorial and fever mode raise these, and the game flow, which sits
/// above them all, subscribes (the autoplay's report counts from them as well). A raise reuses the handler lists, so reporting allocates nothing.
class RunReports final {
 public:
  template <class... Args>
  using Report = vantrel::runtime::Event<Args...>;

  RunReports() = delete;

  /// One coin collected in play (by the bird, an egg or a bullet).
  static constinit inline Report<> CoinCollected;
  /// A block, an enemy or a score trigger scored.
  static constinit inline Report<> PlayerScored;
  /// The bird landed perfectly on a fever terrain.
  static constinit inline Report<> PlayerFeverIncrement;
  /// Fever mode started (before its activity event is raised).
  static constinit inline Report<> FeverModeActivated;
  /// Fever mode ended.
  static constinit inline Report<> FeverModeDeactivated;
  /// Remote skins arrived while a game was not idle: the player's skin is to be loaded later.
  static constinit inline Report<> PlayerSkinReloadDeferred;
  /// The bird is initialised; it is the game's one bird.
  static constinit inline Report<PlayerController*> PlayerInitialised;
  /// The bird died.
  static constinit inline Report<> PlayerDied;
  /// The camera controller of the loaded scene was created.
  static constinit inline Report<VirtualCameraController*> CameraControllerCreated;
  /// An enemy started.
  static constinit inline Report<> EnemyEncountered;
  /// A rewarded enemy was killed at the position.
  static constinit inline Report<engine::Vec3> RewardedEnemyKilled;
  /// An enemy died at the position.
  static constinit inline Report<engine::Vec3> EnemyDied;
  /// An enemy was killed, in any kind of game (a rewarded enemy that only falls is not).
  static constinit inline Report<> EnemyKilled;
  /// An intact block was destroyed.
  static constinit inline Report<> TerrainDestroyed;
  /// A bullet was handed out by its pool.
  static constinit inline Report<> BulletFired;
  /// The level end was placed (or moved) by the level generator.
  static constinit inline Report<engine::GameObject&> LevelEndPlaced;
  /// The basics tutorial's hint showed (the speed particles pause) or hid (they play on).
  static constinit inline Report<> TutorialShown;
  static constinit inline Report<> TutorialHidden;
  /// The bird's head crossed the level end.
  static constinit inline Report<> PlayerCrossedLevelEnd;
};

}  // namespace yolkrise
