/*
 * Plays a particle burst in a given colour and raises the pool object's removal event once the
 * particles stop. The first frame and a play request share one setup step, so whichever comes
 * first performs it.
 */
#include "gameplay/terrain/terrain_destruction_controller.hpp"

#include "core/facades/gradient_utility.hpp"
#include "engine/object/game_object.hpp"

namespace yolkrise {

void TerrainDestructionController::Start() { CacheParticleSystem(); }

void TerrainDestructionController::CacheParticleSystem() {
  // The flag is set before the lookup, so the setup runs once per component even when no particle
  // system is found.
  if (m_cached) return;
  m_cached = true;
  if (m_particleSystem.Get() == nullptr) m_particleSystem = GetGameObject().GetComponent<engine::ParticleSystem>();
  // The callback holds a Ref and checks it, so a stop reported after this component is gone does
  // nothing.
  engine::Ref<TerrainDestructionController> self(this);
  if (auto* particles = m_particleSystem.Get()) {
    particles->SetStoppedCallback([self] {
      if (auto* effect = self.Get()) effect->HandleParticlesStopped();
    });
  }
}

void TerrainDestructionController::PlayTerrainDestructionWithGradient(const std::optional<engine::Gradient>& gradient) {
  // The pool may hand the effect out before its first frame has run.
  CacheParticleSystem();
  auto* particles = m_particleSystem.Get();
  if (particles == nullptr) return;
  particles->SetStartColor(gradient ? *gradient : GradientUtility::FullColorGradient({0.0f, 0.0f, 0.0f, 1.0f}));
  particles->Play();
}

void TerrainDestructionController::HandleParticlesStopped() {
  if (auto* poolable = m_poolable.Get()) poolable->PooledObjectRemove.Raise();
}

}  // namespace yolkrise
