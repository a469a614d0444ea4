#pragma once

#include "core/runtime/event.hpp"
#include "core/runtime/vantrel_behaviour.hpp"
#include "engine/object/ref.hpp"
#include "engine/render/particle_system.hpp"

namespace yolkrise {

/// A particle effect as the gameplay drives it: played, paused and stopped, and reporting
/// when it has stopped. An effect plays for `Duration` seconds of game time and then stops
/// by itself; a `Duration` of 0 or less plays until it is stopped. The look comes from the
/// wrapped engine particle system (`ParticleSystem`, the same object's when left empty),
/// which follows every operation; without one the operations still keep the timing.
class ParticlesComponent : public vantrel::runtime::VantrelBehaviour {
  ENGINE_COMPONENT("ParticlesComponent")
 public:
  float Duration = 0.5f;

  // Not emitting until played: the frame hook has nothing to time.
  ParticlesComponent() { SetHookIdle(FrameHook::Update, true); }

  bool IsEmitting() const { return m_isEmitting; }
  /// Starts (or resumes) emitting; nothing while it already emits.
  void Play();
  /// Stops emitting and reports the stop; nothing while it does not emit.
  void Stop();
  /// Holds the effect where it is; `Play` resumes it.
  void Pause();
  /// Switches the wrapped system on or off; a system switched off neither moves nor draws.
  void EnableParticles(bool enable);
  /// Removes the particles shown, with `children` those of the systems below this object too.
  void ClearParticles(bool children);
  engine::ParticleSystem* ParticleSystem() const { return m_system.Get(); }

  /// Raised each time the effect stops (by itself or by `Stop`).
  vantrel::runtime::Event<>& Stopped() { return m_stopped; }

  template <class V>
  friend void Fields(V& v, ParticlesComponent& c) {
    v("Duration", c.Duration);
    v("ParticleSystem", c.m_system);
  }

 protected:
  void Awake() override;
  void Update() override;

 private:
  // Only an emitting, unpaused effect has time to count.
  void MarkIdle() { SetHookIdle(FrameHook::Update, !m_isEmitting || m_isPaused); }

  bool m_isEmitting = false;
  bool m_isPaused = false;
  float m_elapsed = 0.0f;
  vantrel::runtime::Event<> m_stopped;
  engine::Ref<engine::ParticleSystem> m_system;
};

}  // namespace yolkrise
