/*
 * Drives a particle system and keeps its own emitting, paused and elapsed state beside it, so that
 * a run can end by itself after Duration. Update counts the time and calls Stop, which raises the
 * stopped event once per run. The state advances even when no particle system is found.
 */
#include "core/effects/particles_component.hpp"

#include <vector>

#include "engine/loop/world.hpp"

namespace yolkrise {

void ParticlesComponent::Awake() {
  if (!m_system) m_system = GetGameObject().GetComponent<engine::ParticleSystem>();
}

void ParticlesComponent::Play() {
  if (engine::ParticleSystem* system = m_system.Get()) system->Play();
  // Resuming keeps the elapsed time, so a run of 3 seconds paused at 2 has 1 left.
  if (m_isPaused) {
    m_isPaused = false;
    MarkIdle();
    return;
  }
  if (m_isEmitting) return;
  m_isEmitting = true;
  m_elapsed = 0.0f;
  MarkIdle();
}

void ParticlesComponent::Stop() {
  if (engine::ParticleSystem* system = m_system.Get()) system->Stop();
  if (!m_isEmitting) return;
  m_isEmitting = false;
  m_isPaused = false;
  MarkIdle();
  // Raised after the flags are cleared, so a handler that calls Play starts a new run.
  m_stopped.Raise();
}

void ParticlesComponent::Pause() {
  if (engine::ParticleSystem* system = m_system.Get()) system->Pause();
  // The paused flag is set only during a run; otherwise the next Play would resume instead of
  // starting afresh.
  if (m_isEmitting) m_isPaused = true;
  MarkIdle();
}

void ParticlesComponent::EnableParticles(bool enable) {
  if (engine::ParticleSystem* system = m_system.Get()) system->SetEnabled(enable);
}

void ParticlesComponent::ClearParticles(bool children) {
  engine::ParticleSystem* system = m_system.Get();
  if (!system) return;
  if (!children) {
    system->Clear();
    return;
  }
  for (engine::ParticleSystem* each : system->GetGameObject().GetComponentsInChildren<engine::ParticleSystem>(true))
    each->Clear();
}

void ParticlesComponent::Update() {
  // With a Duration of zero or less the run lasts until Stop is called.
  if (!m_isEmitting || m_isPaused || Duration <= 0.0f) return;
  m_elapsed += static_cast<float>(GetGameObject().GetWorld().GetTime().DeltaTime());
  if (m_elapsed >= Duration) Stop();
}

}  // namespace yolkrise
