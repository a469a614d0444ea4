/*
 * Shows or hides the egg sprite and reports when its break effect is over. PlayEggBreakParticles
 * leads to the stop handler, either through the particles' own event or directly.
 */
#include "gameplay/eggs/egg_display_controller.hpp"

#include "core/effects/particles_component.hpp"

namespace yolkrise {

void EggDisplayController::EnableMainDisplay(bool on) {
  if (engine::SpriteRenderer* display = MainDisplay.Get()) display->SetEnabled(on);
}

void EggDisplayController::PlayEggBreakParticles() {
  EnableMainDisplay(false);
  // Without an effect there is nothing to wait for: the egg breaks at once.
  if (ParticlesComponent* particles = EggBreakParticles.Get()) {
    particles->Play();
  } else {
    HandleEggBreakParticlesStopped();
  }
}

void EggDisplayController::OnEnable() {
  // A display that is used again may still be hidden from its last break.
  EnableMainDisplay(true);
  if (ParticlesComponent* particles = EggBreakParticles.Get())
    particles->Stopped().Add(Stopped::Bind<&EggDisplayController::HandleEggBreakParticlesStopped>(this));
}

void EggDisplayController::OnDisable() {
  if (ParticlesComponent* particles = EggBreakParticles.Get())
    particles->Stopped().Remove(Stopped::Bind<&EggDisplayController::HandleEggBreakParticlesStopped>(this));
}

void EggDisplayController::HandleEggBreakParticlesStopped() {
  // The list is copied and emptied before the raise, so a handler added during it waits for the
  // next break instead of being wiped.
  const vantrel::runtime::Event<> subscribers = m_eggBreakParticlesStopped;
  m_eggBreakParticlesStopped = {};
  subscribers.Raise();
}

}  // namespace yolkrise
