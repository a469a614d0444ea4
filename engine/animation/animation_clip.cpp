/*
 * Evaluates an animation curve at a given time: SampleInto finds the keys around the time and
 * blends them, and Sample wraps it for callers that want a list.
 */
#include "engine/animation/animation_clip.hpp"

#include <algorithm>

namespace engine {

std::vector<float> AnimationClip::Curve::Sample(float time) const {
  std::size_t most = 0;
  for (const Key& key : keys) most = std::max(most, key.value.size());
  std::vector<float> out(most);
  out.resize(SampleInto(time, out));
  return out;
}

std::size_t AnimationClip::Curve::SampleInto(float time, std::span<float> out) const {
  if (keys.empty()) return 0;
  auto copy = [&](const std::vector<float>& value) {
    const std::size_t n = std::min(value.size(), out.size());
    std::copy_n(value.begin(), n, out.begin());
    return n;
  };
  if (time <= keys.front().time) return copy(keys.front().value);
  // The first key not before the time closes the segment, so the keys must already stand in
  // ascending time order.
  for (std::size_t i = 1; i < keys.size(); ++i) {
    const Key& a = keys[i - 1];
    const Key& b = keys[i];
    if (time > b.time) continue;
    const float span = b.time - a.time;
    const float t = span > 0.0f ? (time - a.time) / span : 1.0f;
    const std::size_t n = std::min({a.value.size(), b.value.size(), out.size()});
    // Keys at 1 and 3 holding 10 and 20 give t = 0.25 and 12.5 at time 1.5.
    for (std::size_t k = 0; k < n; ++k) out[k] = a.value[k] + (b.value[k] - a.value[k]) * t;
    return n;
  }
  return copy(keys.back().value);
}

}  // namespace engine
