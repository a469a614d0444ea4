/*
 * Plays a Vec3 along a list of offsets around a base value. The static builders turn a strength
 * and a rate into such a list, and the constructor makes sure it starts and ends at zero.
 * CaptureStart stores the base, and each ApplyLocal writes base plus offset afresh, so steps don't
 * accumulate.
 */
#include "engine/tween/path_tween.hpp"

#include <algorithm>
#include <cmath>

#include "engine/math/seeded_random.hpp"

namespace engine {

namespace {

// Points per second times seconds, rounded down but at least one: 10 a second for 0.35 s gives 3.
int PointCount(float duration, int vibrato) {
  const float points = std::floor(static_cast<float>(std::max(vibrato, 1)) * std::max(duration, 0.0f));
  return std::max(1, static_cast<int>(points));
}

}  // namespace

PathTween::PathTween(Getter get, Setter set, std::vector<Vec3> offsets, float duration)
    : Tween(duration, Ease::Linear), m_get(std::move(get)), m_set(std::move(set)), m_offsets(std::move(offsets)) {
  // An empty list becomes two zeros, so there is at least one leg and the size() - 2 in ApplyLocal
  // can't wrap.
  if (m_offsets.empty() || !(m_offsets.front() == Vec3{})) m_offsets.insert(m_offsets.begin(), Vec3{});
  if (m_offsets.size() < 2 || !(m_offsets.back() == Vec3{})) m_offsets.push_back(Vec3{});
}

std::vector<Vec3> PathTween::ShakeOffsets(Vec3 strength, float duration, int vibrato, float randomness, bool fadeOut,
                                          SeededRandom& random) {
  const int count = PointCount(duration, vibrato);
  randomness = std::clamp(randomness, 0.0f, 180.0f);
  std::vector<Vec3> out;
  out.reserve(static_cast<std::size_t>(count) + 2);
  out.push_back({});
  float angle = random.Range(0.0f, 360.0f);
  for (int i = 0; i < count; ++i) {
    // With randomness 0 the points alternate between two opposite directions; larger values spread
    // each turn around that half circle.
    if (i > 0) angle += 180.0f + random.Range(-randomness, randomness);
    // Three points get 1, 2/3 and 1/3; the zero offset added after the loop completes the return.
    const float fade = fadeOut ? static_cast<float>(count - i) / static_cast<float>(count) : 1.0f;
    const float rad = angle * math::kDegToRad;
    const float sign = (i % 2 == 0) ? 1.0f : -1.0f;
    const float zScale = 1.0f - 0.5f * random.NextFloat01() * randomness / 180.0f;
    out.push_back({std::cos(rad) * strength.x * fade, std::sin(rad) * strength.y * fade, sign * zScale * strength.z * fade});
  }
  out.push_back({});
  return out;
}

std::vector<Vec3> PathTween::PunchOffsets(Vec3 punch, float duration, int vibrato, float elasticity) {
  const int count = PointCount(duration, vibrato);
  elasticity = std::clamp(elasticity, 0.0f, 1.0f);
  std::vector<Vec3> out;
  out.reserve(static_cast<std::size_t>(count) + 2);
  out.push_back({});
  for (int i = 0; i < count; ++i) {
    const float fade = static_cast<float>(count - i) / static_cast<float>(count);
    // With elasticity 0.5 and four points, punch is scaled by 1, -0.375, 0.5 and -0.125.
    const float side = (i % 2 == 0) ? 1.0f : -elasticity;
    out.push_back(punch * (fade * side));
  }
  out.push_back({});
  return out;
}

void PathTween::CaptureStart() {
  if (TargetAlive() && m_get) m_start = m_get();
}

void PathTween::ApplyLocal(double local, double /*previous*/, bool /*callbacks*/) {
  if (!TargetAlive() || !m_set) return;
  const float legs = static_cast<float>(m_offsets.size() - 1);
  const float along = std::clamp(Progress(local), 0.0f, 1.0f) * legs;
  // Five offsets make four legs, so progress 0.6 gives 2.4: leg 2, 0.4 of the way through. At
  // progress 1 the cap selects the last leg at its end instead of one past it.
  const std::size_t leg = std::min(static_cast<std::size_t>(along), m_offsets.size() - 2);
  const float within = along - static_cast<float>(leg);
  m_set(m_start + Vec3::Lerp(m_offsets[leg], m_offsets[leg + 1], within));
}

}  // namespace engine
