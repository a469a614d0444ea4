#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/math/gradient.hpp"
#include "engine/math/seeded_random.hpp"
#include "engine/render/particle_effect.hpp"
#include "engine/render/particle_mesh.hpp"
#include "engine/render/renderer.hpp"
#include "engine/scene/asset_ref.hpp"

namespace engine {

/// Emits particles from its object as its effect (`ParticleEffect`, named in scene data by
/// "Effect", an effect asset) describes them, and moves them with their start velocity,
/// drag and gravity until their lifetime is over (simulated in world space in `LateUpdate`).
///
/// A cycle lasts `Duration` seconds; in it particles come at `RateOverTime` per second plus
/// the bursts. A looping system starts the next cycle; a single one stops emitting at the end.
/// `Stop` ends emitting (the particles there live on, or go at once with `clear`). Once it
/// emits no more and its last particle is gone the system is stopped, and the stopped
/// callback runs (once per play). `Pause` freezes everything until `Play`. A system whose
/// object is switched off forgets its particles and stops without reporting; one that plays
/// on awake plays afresh each time it is switched on.
///
/// The particles live in a pool of `MaxParticles` taken when the effect is set, and the
/// drawing keeps its buffers, so a warm system plays and draws without heap use.
class ParticleSystem final : public Renderer {
  ENGINE_COMPONENT("ParticleSystem")
 public:
  // Stopped until played: its frame hook has nothing to do.
  ParticleSystem() { SetHookIdle(FrameHook::LateUpdate, true); }

  // ---- the effect (each setter changes this system's own copy)
  const ParticleEffect& Effect() const { return m_effect; }
  /// Takes the effect's values, brought into range, and makes room for its particles.
  void SetEffect(const ParticleEffect& effect);
  float Duration() const { return m_effect.duration; }
  void SetDuration(float seconds) { m_effect.duration = seconds > 0.0f ? seconds : m_effect.duration; }
  bool Looping() const { return m_effect.looping; }
  void SetLooping(bool looping) { m_effect.looping = looping; }
  /// Plays when the component is switched on (scene data); off by default.
  void SetPlayOnAwake(bool play) { m_playOnAwake = play; }
  /// Each particle draws its value from [min, max].
  void SetStartLifetime(float min, float max) { m_effect.startLifetime = Ordered(min, max, 0.0f); }
  void SetStartSpeed(float min, float max) { m_effect.startSpeed = Ordered(min, max, -1e30f); }
  void SetStartSize(float min, float max) { m_effect.startSize = Ordered(min, max, 0.0f); }
  void SetStartColor(Color color);
  /// Each particle takes the colour at a random point of the gradient.
  void SetStartColor(const Gradient& gradient);
  /// Multiplies the physics gravity.
  void SetGravityModifier(float modifier) { m_effect.gravityModifier = modifier; }
  /// Directions within this many degrees around the object's up (360: every way).
  void SetSpreadAngle(float degrees) { m_effect.spreadAngle = degrees; }
  /// Particles start within this distance of the object.
  void SetShapeRadius(float radius) { m_effect.shapeRadius = radius > 0.0f ? radius : 0.0f; }
  /// Particles fade to transparent over their lifetime.
  void SetFadeOut(bool fade) { m_effect.fadeOut = fade; }
  void SetMaxParticles(int max);
  void SetUseUnscaledTime(bool unscaled) { m_unscaled = unscaled; }
  void SetRandomSeed(std::uint64_t seed) { m_random.Reseed(seed); }

  // ---- emission
  float RateOverTime() const { return m_effect.rateOverTime; }
  void SetRateOverTime(float perSecond) { m_effect.rateOverTime = perSecond > 0.0f ? perSecond : 0.0f; }
  void SetBursts(std::vector<ParticleBurst> bursts) { m_effect.bursts = std::move(bursts); }

  // ---- control
  /// Starts a new play (or resumes a paused one, or emits again after `Stop`).
  void Play();
  void Stop(bool clear = false);
  void Pause();
  /// Removes every particle.
  void Clear() { m_particles.clear(); }
  void SetStoppedCallback(std::function<void()> callback) { m_onStopped = std::move(callback); }

  bool IsPlaying() const { return m_state == State::Playing; }
  bool IsEmitting() const { return m_state == State::Playing && m_emitting; }
  bool IsPaused() const { return m_state == State::Paused; }
  /// Playing, paused, or still showing particles after `Stop`.
  bool IsAlive() const { return m_state != State::Stopped; }
  int ParticleCount() const { return static_cast<int>(m_particles.size()); }

  /// Advances by `dt` seconds (`LateUpdate` does this with the frame time).
  void Simulate(double dt);

  Bounds GetBounds() const override;
  void Draw(const DrawContext& context) const override;

  /// Scene data: the effect asset (its values out of range are brought into range when the
  /// system wakes; an unreadable one is reported and leaves the default look).
  template <class V>
  friend void Fields(V& v, ParticleSystem& p) {
    RendererFields(v, p);
    v("Effect", p.m_effectAsset);
    v("PlayOnAwake", p.m_playOnAwake);
  }

 protected:
  void Awake() override;
  void WhenEnabled() override;
  void WhenDisabled() override;
  void LateUpdate() override;

 private:
  enum class State { Stopped, Playing, Paused, Stopping };
  struct Particle {
    Vec3 position;
    Vec2 velocity;
    float age;
    float lifetime;
    float size;
    float rotation;
    float spin;
    Color color;
  };
  static ParticleRange Ordered(float a, float b, float floor);
  float Pick(ParticleRange r) { return m_random.Range(r.min, r.max); }
  // A stopped or paused system's step does nothing: its frame hook is passed over.
  void SetState(State state) {
    m_state = state;
    SetHookIdle(FrameHook::LateUpdate, state == State::Stopped || state == State::Paused);
  }
  void Emit(int count);
  void Emission(double dt);
  Color ShownColor(const Particle& p, float life) const;

  ParticleEffect m_effect;
  AssetRef<ParticleEffect> m_effectAsset;
  bool m_playOnAwake = false;
  bool m_unscaled = false;
  SeededRandom m_random{0x5041525449434c45ULL};

  State m_state = State::Stopped;
  bool m_emitting = false;
  bool m_freshCycle = true;
  double m_cycleTime = 0.0;
  double m_rateCarry = 0.0;
  std::vector<Particle> m_particles;
  mutable ParticleMesh m_mesh;
  std::function<void()> m_onStopped;
};

}  // namespace engine
