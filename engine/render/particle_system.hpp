#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/math/gradient.hpp"
#include "engine/math/seeded_random.hpp"
#include "engine/render/renderer.hpp"

namespace engine {

/// A number of particles emitted at once, `time` seconds into each cycle.
struct ParticleBurst {
  float time = 0.0f;
  int count = 0;

  template <class V>
  friend void Fields(V& v, ParticleBurst& b) {
    v("Time", b.time);
    v("Count", b.count);
  }
};

/// Emits small coloured squares from its object and moves them with their start velocity and
/// gravity until their lifetime is over (simulated in world space in `LateUpdate`).
///
/// A cycle lasts `Duration` seconds; in it particles come at `RateOverTime` per second plus
/// the bursts. A looping system starts the next cycle; a single one stops emitting at the end.
/// `Stop` ends emitting (the particles there live on, or go at once with `clear`). Once it
/// emits no more and its last particle is gone the system is stopped, and the stopped
/// callback runs (once per play). `Pause` freezes everything until `Play`.
class ParticleSystem final : public Renderer {
  ENGINE_COMPONENT("ParticleSystem")
 public:
  // ---- main settings
  float Duration() const { return m_duration; }
  void SetDuration(float seconds) { m_duration = seconds > 0.0f ? seconds : m_duration; }
  bool Looping() const { return m_looping; }
  void SetLooping(bool looping) { m_looping = looping; }
  /// Plays when the component wakes (scene data); off by default.
  void SetPlayOnAwake(bool play) { m_playOnAwake = play; }
  /// Each particle draws its value from [min, max].
  void SetStartLifetime(float min, float max) { m_lifetime = Ordered(min, max, 0.0f); }
  void SetStartSpeed(float min, float max) { m_speed = Ordered(min, max, -1e30f); }
  void SetStartSize(float min, float max) { m_size = Ordered(min, max, 0.0f); }
  void SetStartColor(Color color);
  /// Each particle takes the colour at a random point of the gradient.
  void SetStartColor(Gradient gradient);
  /// Multiplies the physics gravity.
  void SetGravityModifier(float modifier) { m_gravityModifier = modifier; }
  /// Directions within this many degrees around the object's up (360: every way).
  void SetSpreadAngle(float degrees) { m_spread = degrees; }
  /// Particles start within this distance of the object.
  void SetShapeRadius(float radius) { m_radius = radius > 0.0f ? radius : 0.0f; }
  /// Particles fade to transparent over their lifetime.
  void SetFadeOut(bool fade) { m_fadeOut = fade; }
  void SetMaxParticles(int max) { m_maxParticles = max > 0 ? max : 0; }
  void SetUseUnscaledTime(bool unscaled) { m_unscaled = unscaled; }
  void SetRandomSeed(std::uint64_t seed) { m_random.Reseed(seed); }

  // ---- emission
  float RateOverTime() const { return m_rate; }
  void SetRateOverTime(float perSecond) { m_rate = perSecond > 0.0f ? perSecond : 0.0f; }
  void SetBursts(std::vector<ParticleBurst> bursts) { m_bursts = std::move(bursts); }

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

  /// Scene data; values out of range are brought into range when the system wakes.
  template <class V>
  friend void Fields(V& v, ParticleSystem& p) {
    RendererFields(v, p);
    v("Duration", p.m_duration);
    v("Looping", p.m_looping);
    v("PlayOnAwake", p.m_playOnAwake);
    v("StartLifetime", p.m_lifetime);
    v("StartSpeed", p.m_speed);
    v("StartSize", p.m_size);
    v("StartColor", p.m_startColor);
    v("GravityModifier", p.m_gravityModifier);
    v("SpreadAngle", p.m_spread);
    v("ShapeRadius", p.m_radius);
    v("FadeOut", p.m_fadeOut);
    v("MaxParticles", p.m_maxParticles);
    v("RateOverTime", p.m_rate);
    v("Bursts", p.m_bursts);
  }

 protected:
  void Awake() override;
  void LateUpdate() override;

 private:
  enum class State { Stopped, Playing, Paused, Stopping };
  struct Range {
    float min;
    float max;

    template <class V>
    friend void Fields(V& v, Range& r) {
      v("Min", r.min);
      v("Max", r.max);
    }
  };
  struct Particle {
    Vec3 position;
    Vec2 velocity;
    float age;
    float lifetime;
    float size;
    Color color;
  };
  static Range Ordered(float a, float b, float floor);
  float Pick(Range r) { return m_random.Range(r.min, r.max); }
  void Emit(int count);
  void Emission(double dt);
  Color ShownColor(const Particle& p) const;

  float m_duration = 1.0f;
  bool m_looping = true;
  bool m_playOnAwake = false;
  Range m_lifetime{1.0f, 1.0f};
  Range m_speed{2.0f, 2.0f};
  Range m_size{0.2f, 0.2f};
  Color m_startColor = Color::White();
  std::optional<Gradient> m_startGradient;
  float m_gravityModifier = 0.0f;
  float m_spread = 30.0f;
  float m_radius = 0.0f;
  bool m_fadeOut = true;
  int m_maxParticles = 1000;
  bool m_unscaled = false;
  float m_rate = 10.0f;
  std::vector<ParticleBurst> m_bursts;
  SeededRandom m_random{0x5041525449434c45ULL};

  State m_state = State::Stopped;
  bool m_emitting = false;
  bool m_freshCycle = true;
  double m_cycleTime = 0.0;
  double m_rateCarry = 0.0;
  std::vector<Particle> m_particles;
  std::function<void()> m_onStopped;
};

}  // namespace engine
