#include "debug/autoplay/play_counters.hpp"

#include "engine/loop/world.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "gameplay/bullets/bullet_controller.hpp"
#include "gameplay/enemies/base_enemy_controller.hpp"
#include "gameplay/fever/fever_mode_utility.hpp"
#include "gameplay/terrain/terrain_controller.hpp"

namespace yolkrise {

namespace {

// 1 when the entry turned true since the last look (a first look only notes it), and
// remembers this look.
int CountTurnedOn(std::unordered_map<int, bool>& last, int id, bool now) {
  const auto [it, fresh] = last.try_emplace(id, now);
  const bool turned = !fresh && now && !it->second;
  it->second = now;
  return turned ? 1 : 0;
}

bool IsKilled(const BaseEnemyController& enemy) {
  if (!enemy.IsDead()) return false;
  // A killed enemy is hidden; a rewarded enemy that was only touched falls in sight.
  const auto* sprite = enemy.GetGameObject().GetComponent<engine::SpriteRenderer>();
  return sprite == nullptr || !sprite->Enabled();
}

}  // namespace

PlayCounts PlayCounters::Observe(const engine::World& world) {
  PlayCounts counts;
  const bool inFever = FeverModeUtility::IsFeverModeActive();
  counts.feverActivations = inFever && !m_wasInFever ? 1 : 0;
  m_wasInFever = inFever;

  std::unordered_set<int> flying;
  for (const BulletController* bullet : world.FindObjectsOfType<BulletController>()) {
    if (!bullet->Enabled()) continue;
    flying.insert(bullet->GetInstanceId());
    if (!m_flyingBullets.contains(bullet->GetInstanceId())) ++counts.bulletsFired;
  }
  m_flyingBullets = std::move(flying);

  for (const BaseEnemyController* enemy : world.FindObjectsOfType<BaseEnemyController>(true))
    counts.enemiesKilled += CountTurnedOn(m_killed, enemy->GetInstanceId(), IsKilled(*enemy));
  for (const TerrainController* block : world.FindObjectsOfType<TerrainController>(true))
    counts.terrainDestroyed += CountTurnedOn(m_destroyed, block->GetInstanceId(), !block->IsIntact());
  return counts;
}

}  // namespace yolkrise
