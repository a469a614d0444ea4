#include "gameplay/level_pieces/level_piece_base_script.hpp"

#include "engine/loop/world.hpp"
#include "engine/scene/resources.hpp"
#include "gameplay/enemies/base_enemy_controller.hpp"
#include "gameplay/level_pieces/buddy_rescue_key_controller.hpp"
#include "gameplay/level_pieces/level_piece_pool_service.hpp"
#include "gameplay/terrain/moving_terrain_controller.hpp"
#include "gameplay/terrain/terrain_controller.hpp"

namespace yolkrise {

namespace {
// Calls `reset` on each T under the piece, gathered first into a list the piece keeps (and
// empties again), so that a piece going back to its pool allocates nothing.
template <class T, class Reset>
void ResetEach(const engine::GameObject& piece, std::vector<T*>& found, Reset reset) {
  piece.GetComponentsInChildren<T>(found, true);
  for (T* item : found) reset(*item);
  found.clear();
}
}  // namespace

void LevelPieceBaseScript::Awake() {
  // Gathers once while the piece is made, so that the lists have their room.
  auto none = [](auto&) {};
  const engine::GameObject& piece = GetGameObject();
  ResetEach(piece, m_foundBlocks, none);
  ResetEach(piece, m_foundEnemies, none);
  ResetEach(piece, m_foundMovers, none);
}

void LevelPieceBaseScript::ResetLevelPiece() {
  // Blocks, enemies and moving blocks of the piece come back as they were laid out.
  const engine::GameObject& piece = GetGameObject();
  ResetEach(piece, m_foundBlocks, [](TerrainController& block) { block.ResetTerrain(); });
  ResetEach(piece, m_foundEnemies, [](BaseEnemyController& enemy) { enemy.ResetEnemy(); });
  ResetEach(piece, m_foundMovers, [](MovingTerrainController& mover) { mover.ResetTerrain(); });
  if (CheckpointTrigger* checkpoint = m_checkpointTrigger.Get()) checkpoint->ResetCheckpoint();
  // A reused piece draws its key anew; a draw that leaves it out keeps it as it is.
  if (BuddyRescueKeyController* key = m_buddyRescueKey.Get(); key && !BuddyRescueKeyController::ShouldDisableKey()) key->ReactivateKey();
  IsUnloading = false;
  SetupComplete = true;
}

void LevelPieceBaseScript::PromptUnload() {
  if (!SetupComplete || IsUnloading) return;
  IsUnloading = true;
  StartRoutine(UnloadAfterDelay());
}

engine::Routine LevelPieceBaseScript::UnloadAfterDelay() {
  co_await engine::WaitForSeconds{kUnloadDelaySeconds};
  Unload();
}

void LevelPieceBaseScript::Unload() {
  WillUnloadPiece.Raise(*this);
  if (LevelPiecePoolService::PoolLevelPiece(*this)) return;
  GetGameObject().GetWorld().Destroy(&GetGameObject());
  engine::Resources::UnloadUnusedAssets();
}

void LevelPieceBaseScript::SetUnloadTriggerEnable(bool enabled) {
  if (engine::BoxCollider2D* trigger = m_unloadTrigger.Get()) trigger->GetGameObject().SetActive(enabled);
}

void LevelPieceBaseScript::SetUnloaderLeeway(std::int32_t leeway) {
  UnloaderLeeway = static_cast<float>(leeway);
  UpdateIndicators();
}

void LevelPieceBaseScript::UpdateIndicators() {
  if (engine::BoxCollider2D* trigger = m_unloadTrigger.Get()) {
    const float x = UnloaderLeeway + static_cast<float>(LevelPieceWidth) + kUnloadTriggerDistance;
    trigger->GetTransform().SetLocalPosition({x, kUnloadTriggerHeight, 0.0f});
  }
}

bool LevelPieceBaseScript::HasCheckpoint(engine::Vec3& position) const {
  const engine::GameObject* point = m_checkpoint.Get();
  position = point ? point->GetTransform().Position() : engine::Vec3{};
  return point != nullptr;
}

}  // namespace yolkrise
