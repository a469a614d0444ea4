#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/math/gradient.hpp"
#include "engine/math/vec.hpp"
#include "engine/serialization/json_fwd.hpp"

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

/// A value each particle draws from [min, max] when it is born.
struct ParticleRange {
  float min = 0.0f;
  float max = 0.0f;

  template <class V>
  friend void Fields(V& v, ParticleRange& r) {
    v("Min", r.min);
    v("Max", r.max);
  }
};

/// How one particle is drawn.
enum class ParticleShape {
  Square,    // a flat square, turned by the particle's rotation
  Triangle,  // a flat triangle (shards), turned by the particle's rotation
  SoftDisc,  // a round blob whose rim fades out (smoke, puffs, sparks)
};

/// The look and motion of a particle system, shared as a data file (an effect asset) by
/// every system that names it. Times are seconds, distances world units, angles degrees.
struct ParticleEffect {
  // ---- the cycle and its emission
  float duration = 1.0f;
  bool looping = true;
  float rateOverTime = 10.0f;
  std::vector<ParticleBurst> bursts;
  int maxParticles = 1000;

  // ---- where particles are born and how they leave
  /// Born within this distance of the object...
  float shapeRadius = 0.0f;
  /// ...and within this half-width and half-height around it.
  Vec2 shapeBox{0.0f, 0.0f};
  /// The mean direction, turned this far from the object's up (90: to the left).
  float angle = 0.0f;
  /// Directions within this many degrees around the mean one (360: every way).
  float spreadAngle = 30.0f;
  ParticleRange startSpeed{2.0f, 2.0f};

  // ---- each particle's start
  ParticleRange startLifetime{1.0f, 1.0f};
  ParticleRange startSize{0.2f, 0.2f};
  ParticleRange startRotation{0.0f, 0.0f};
  /// Turning speed, degrees per second.
  ParticleRange spin{0.0f, 0.0f};
  Color startColor = Color::White();
  /// When set, each particle takes the colour at a random point of it instead.
  std::optional<Gradient> startGradient;

  // ---- over each particle's life (0 at birth, 1 at its end)
  /// Multiplies the start colour, alpha too.
  std::optional<Gradient> colorOverLifetime;
  /// Multiplies the start size: `min` at birth, `max` at the end, linearly between.
  ParticleRange sizeOverLifetime{1.0f, 1.0f};
  /// Fades the alpha to zero over the life.
  bool fadeOut = true;
  /// Multiplies the physics gravity.
  float gravityModifier = 0.0f;
  /// Share of its speed a particle loses per second (0: none, 1: all within a second).
  float drag = 0.0f;

  // ---- drawing
  ParticleShape shape = ParticleShape::Square;
  /// Stretches a particle along its motion by this much length per unit of speed (streaks).
  float stretch = 0.0f;

  /// The same effect with values out of range brought into range: positive cycle, no
  /// negative counts, rates, lifetimes or sizes, ranges in order.
  ParticleEffect Mended() const;

  template <class V>
  friend void Fields(V& v, ParticleEffect& e) {
    v("Duration", e.duration);
    v("Looping", e.looping);
    v("RateOverTime", e.rateOverTime);
    v("Bursts", e.bursts);
    v("MaxParticles", e.maxParticles);
    v("ShapeRadius", e.shapeRadius);
    v("ShapeBox", e.shapeBox);
    v("Angle", e.angle);
    v("SpreadAngle", e.spreadAngle);
    v("StartSpeed", e.startSpeed);
    v("StartLifetime", e.startLifetime);
    v("StartSize", e.startSize);
    v("StartRotation", e.startRotation);
    v("Spin", e.spin);
    v("StartColor", e.startColor);
    v("StartGradient", e.startGradient);
    v("ColorOverLifetime", e.colorOverLifetime);
    v("SizeOverLifetime", e.sizeOverLifetime);
    v("FadeOut", e.fadeOut);
    v("GravityModifier", e.gravityModifier);
    v("Drag", e.drag);
    v("Shape", e.shape);
    v("Stretch", e.stretch);
  }
};

}  // namespace engine

namespace engine::serialization {

/// A shape is written by its name: "Square", "Triangle" or "SoftDisc".
template <>
struct JsonValue<ParticleShape> {
  static bool Read(const Json& j, ParticleShape& v, const std::string& path, std::vector<std::string>& errors);
  static Json Write(ParticleShape v);
};

}  // namespace engine::serialization
