#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/runtime/event.hpp"
#include "core/runtime/vantrel_behaviour.hpp"
#include "engine/math/vec.hpp"
#include "engine/object/game_object.hpp"
#include "engine/object/ref.hpp"
#include "engine/physics/box_collider2d.hpp"
#include "gameplay/level_pieces/checkpoint_trigger.hpp"

namespace yolkrise {

class BaseEnemyController;
class BuddyRescueKeyController;
class LevelPieceBaseScript;
class MovingTerrainController;
class TerrainController;
using WillUnloadPieceHandler = vantrel::runtime::Event<LevelPieceBaseScript&>;

/// The root of a level piece: how wide it is, its unload trigger, and the checkpoint and
/// revive point it may hold. A generator places the piece and subscribes to its unload;
/// once the bird has passed it by the following piece's width plus 5 units, the piece
/// unloads 1.5 seconds later and goes back to the piece pool.
class LevelPieceBaseScript : public vantrel::runtime::VantrelBehaviour {
  ENGINE_COMPONENT("LevelPieceBaseScript")
 public:
  /// How far beyond the right edge, before the leeway, the unload trigger stands.
  static constexpr float kUnloadTriggerDistance = 5.0f;
  /// The local height of the unload trigger.
  static constexpr float kUnloadTriggerHeight = -7.0f;
  static constexpr double kUnloadDelaySeconds = 1.5;

  std::int32_t LevelPieceWidth = 10;
  bool HasRewardedEnemy = false;
  std::int32_t PieceIndex = 0;
  std::string PieceID;
  /// The piece ID the pool keeps this piece under.
  std::string PoolingID;
  /// How far beyond the right edge plus 5 the unload trigger stands: the width of the piece
  /// that follows, so the bird has left this piece well behind before it goes.
  float UnloaderLeeway = 0.0f;
  bool IsUnloading = false;
  /// The piece may unload: a generator or the pool has set it up.
  bool SetupComplete = false;
  /// Raised just before the piece goes back to the pool or is destroyed.
  WillUnloadPieceHandler WillUnloadPiece;

  CheckpointTrigger* GetCheckpointTrigger() const { return m_checkpointTrigger.Get(); }

  /// Back to its state before the bird came: blocks, enemies, moving blocks and checkpoint
  /// reset, its rescue key drawn again, set up, not unloading.
  void ResetLevelPiece();
  /// Starts the delayed unload once; nothing while the piece is not set up.
  void PromptUnload();
  /// Tells the subscribers, then hands the piece to the pool; destroyed when there is none.
  void Unload();
  void SetUnloadTriggerEnable(bool enabled);
  void SetUnloaderLeeway(std::int32_t leeway);
  /// Moves the unload trigger to the leeway plus the width plus 5 units, at height -7.
  void UpdateIndicators();
  /// Whether the piece has a revive point, and where it stands (zero when it has none).
  bool HasCheckpoint(engine::Vec3& position) const;

  template <class V>
  friend void Fields(V& v, LevelPieceBaseScript& c) {
    v("LevelPieceWidth", c.LevelPieceWidth);
    v("HasRewardedEnemy", c.HasRewardedEnemy);
    v("_UnloadTrigger", c.m_unloadTrigger);
    v("_CheckpointTrigger", c.m_checkpointTrigger);
    v("_Checkpoint", c.m_checkpoint);
    v("PieceIndex", c.PieceIndex);
    v("PieceID", c.PieceID);
    v("_BuddyRescueKey", c.m_buddyRescueKey);
  }

 protected:
  void Awake() override;

 private:
  engine::Routine UnloadAfterDelay();

  engine::Ref<engine::BoxCollider2D> m_unloadTrigger;
  engine::Ref<CheckpointTrigger> m_checkpointTrigger;
  /// The revive point of the piece.
  engine::Ref<engine::GameObject> m_checkpoint;
  /// The piece's rescue key, if it has one.
  engine::Ref<BuddyRescueKeyController> m_buddyRescueKey;
  // Lists for a reset to gather into, sized when the piece is made; empty between resets.
  std::vector<TerrainController*> m_foundBlocks;
  std::vector<BaseEnemyController*> m_foundEnemies;
  std::vector<MovingTerrainController*> m_foundMovers;
};

}  // namespace yolkrise
