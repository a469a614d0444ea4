#include "gameplay/level_pieces/level_piece_base_script.hpp"

#include "engine/loop/world.hpp"
#include "engine/scene/resources.hpp"
#include "gameplay/enemies/base_enemy_controller.hpp"
#include "gameplay/level_pieces/level_piece_pool_service.hpp"
#include "gameplay/terrain/moving_terrain_controller.hpp"
#include "gameplay/terrain/terrain_controller.hpp"

namespace yolkrise {

void LevelPieceBaseScript::ResetLevelPiece() {
  // Blocks, enemies and moving blocks of the piece come back as they were laid out.
  const engine::GameObject& piece = GetGameObject();
  for (auto* block : piece.GetComponentsInChildren<TerrainController>(true)) block->ResetTerrain();
  for (auto* enemy : piece.GetComponentsInChildren<BaseEnemyController>(true)) enemy->ResetEnemy();
  for (auto* mover : piece.GetComponentsInChildren<MovingTerrainController>(true)) mover->ResetTerrain();
  if (CheckpointTrigger* checkpoint = m_checkpointTrigger.Get()) checkpoint->ResetCheckpoint();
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
  engine::World::Current().Destroy(&GetGameObject());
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
