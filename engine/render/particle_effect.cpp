/*
 * Brings an effect's values into usable ranges on a copy, and converts particle shapes to and from
 * their JSON names. Reading and writing share one name table, so a written shape reads back as
 * itself.
 */
#include "engine/render/particle_effect.hpp"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

#include "engine/serialization/json_fields.hpp"

namespace engine {

namespace {

// Raises both ends to the floor before ordering them: {3, -1} with floor 0 becomes {3, 0}, then
// {0, 3}.
ParticleRange Ordered(ParticleRange r, float floor) {
  r.min = std::max(r.min, floor);
  r.max = std::max(r.max, floor);
  if (r.max < r.min) std::swap(r.min, r.max);
  return r;
}

ParticleRange Ordered(ParticleRange r) {
  if (r.max < r.min) std::swap(r.min, r.max);
  return r;
}

constexpr std::array<std::pair<ParticleShape, std::string_view>, 3> kShapeNames{{
    {ParticleShape::Square, "Square"},
    {ParticleShape::Triangle, "Triangle"},
    {ParticleShape::SoftDisc, "SoftDisc"},
}};

}  // namespace

ParticleEffect ParticleEffect::Mended() const {
  ParticleEffect e = *this;
  // Written as a negated test so that NaN, like zero and negatives, becomes 1.
  if (!(e.duration > 0.0f)) e.duration = 1.0f;
  e.rateOverTime = std::max(e.rateOverTime, 0.0f);
  e.maxParticles = std::max(e.maxParticles, 0);
  for (ParticleBurst& b : e.bursts) b.count = std::max(b.count, 0);
  e.shapeRadius = std::max(e.shapeRadius, 0.0f);
  e.shapeBox = {std::max(e.shapeBox.x, 0.0f), std::max(e.shapeBox.y, 0.0f)};
  e.startSpeed = Ordered(e.startSpeed);
  e.startLifetime = Ordered(e.startLifetime, 0.0f);
  e.startSize = Ordered(e.startSize, 0.0f);
  e.startRotation = Ordered(e.startRotation);
  e.spin = Ordered(e.spin);
  // Not ordered like the other ranges: min is the size at birth and max at the end, so {1, 0}
  // means shrinking and a swap would make it grow.
  e.sizeOverLifetime = {std::max(e.sizeOverLifetime.min, 0.0f), std::max(e.sizeOverLifetime.max, 0.0f)};
  e.drag = std::clamp(e.drag, 0.0f, 1.0f);
  e.stretch = std::max(e.stretch, 0.0f);
  return e;
}

}  // namespace engine

namespace engine::serialization {

bool JsonValue<ParticleShape>::Read(const Json& j, ParticleShape& v, const std::string& path,
                                    std::vector<std::string>& errors) {
  if (j.is_string()) {
    const std::string name = j.get<std::string>();
    for (const auto& [shape, shapeName] : kShapeNames)
      if (name == shapeName) {
        v = shape;
        return true;
      }
  }
  // Reached by non-strings and by names without an exact, case-sensitive match; `v` keeps its
  // earlier value.
  return ReportType(path, "a particle shape (\"Square\", \"Triangle\" or \"SoftDisc\")", errors);
}

Json JsonValue<ParticleShape>::Write(ParticleShape v) {
  for (const auto& [shape, name] : kShapeNames)
    if (shape == v) return std::string(name);
  // A value outside the table becomes JSON null, which Read reports as an error.
  return nullptr;
}

}  // namespace engine::serialization
