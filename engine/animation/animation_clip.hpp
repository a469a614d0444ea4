#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine {

/// Curves over a state's time that move, scale, fade and tint its object, and named events
/// at moments of the clip. Values between keys are interpolated linearly and hold their end
/// values outside the keys.
struct AnimationClip {
  struct Key {
    float time = 0.0f;
    /// "scale" and "anchoredPosition": x, y; "rotation": degrees; "alpha": a; "color": r, g, b, a.
    std::vector<float> value;
    template <class V>
    friend void Fields(V& v, Key& k) {
      v("Time", k.time);
      v("Value", k.value);
    }
  };
  struct Curve {
    std::string property;  // "scale", "anchoredPosition", "rotation", "alpha" or "color"
    std::vector<Key> keys;
    template <class V>
    friend void Fields(V& v, Curve& c) {
      v("Property", c.property);
      v("Keys", c.keys);
    }
    /// The curve's value at a time; empty for a curve without keys.
    std::vector<float> Sample(float time) const;
    /// The same value written into `out`, at most its size of components; how many were
    /// written. An animator samples every curve every frame, so this makes no list.
    std::size_t SampleInto(float time, std::span<float> out) const;
  };
  struct Event {
    std::string name;
    /// Seconds into the clip; none: at its end.
    std::optional<float> time;
    template <class V>
    friend void Fields(V& v, Event& e) {
      v("Name", e.name);
      v("Time", e.time);
    }
  };

  float length = 0.0f;
  std::vector<Curve> curves;
  std::vector<Event> events;

  template <class V>
  friend void Fields(V& v, AnimationClip& c) {
    v("Length", c.length);
    v("Curves", c.curves);
    v("Events", c.events);
  }
};

}  // namespace engine
