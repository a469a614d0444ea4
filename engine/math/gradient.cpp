/*
 * Evaluates colour and alpha keys separately through one shared search, then replaces the blended
 * colour's alpha with the alpha result.
 */
#include "engine/math/gradient.hpp"

namespace engine {

namespace {

// The value at t between the nearest keys on either side; `fallback` without keys.
template <class Key, class Value, class Get, class Blend>
Value Sample(const std::vector<Key>& keys, float t, Value fallback, Get get, Blend blend) {
  const Key* below = nullptr;
  const Key* above = nullptr;
  for (const Key& k : keys) {
    // Among keys sharing a time, the last listed wins here and the first listed wins below, which
    // makes a hard step.
    if (k.time <= t && (!below || k.time >= below->time)) below = &k;
    if (k.time >= t && (!above || k.time < above->time)) above = &k;
  }
  if (!below && !above) return fallback;
  if (!below) return get(*above);
  // A key exactly at t is on both sides, so this also prevents a division by zero.
  if (!above || above->time <= below->time) return get(*below);
  return blend(get(*below), get(*above), (t - below->time) / (above->time - below->time));
}

}  // namespace

Color Gradient::Evaluate(float t) const {
  Color c = Sample(
      colorKeys, t, Color::White(), [](const GradientColorKey& k) { return k.color; },
      [](Color a, Color b, float f) { return Color::Lerp(a, b, f); });
  c.a = Sample(
      alphaKeys, t, 1.0f, [](const GradientAlphaKey& k) { return k.alpha; },
      [](float a, float b, float f) { return math::Lerp(a, b, f); });
  return c;
}

}  // namespace engine
