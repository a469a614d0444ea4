#include "core/effects/particles_component.hpp"

#include "engine/loop/world.hpp"

namespace yolkrise {

void ParticlesComponent::Play() {
  if (m_isPaused) {
    m_isPaused = false;
    return;
  }
  if (m_isEmitting) return;
  m_isEmitting = true;
  m_elapsed = 0.0f;
}

void ParticlesComponent::Stop() {
  if (!m_isEmitting) return;
  m_isEmitting = false;
  m_isPaused = false;
  m_stopped.Raise();
}

void ParticlesComponent::Pause() {
  if (m_isEmitting) m_isPaused = true;
}

void ParticlesComponent::Update() {
  if (!m_isEmitting || m_isPaused || Duration <= 0.0f) return;
  m_elapsed += static_cast<float>(GetGameObject().GetWorld().GetTime().DeltaTime());
  if (m_elapsed >= Duration) Stop();
}

}  // namespace yolkrise
