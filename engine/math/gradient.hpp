#pragma once

#include <vector>

#include "engine/math/vec.hpp"

namespace engine {

struct GradientColorKey {
  Color color = Color::White();  // its alpha is not used; alpha has keys of its own
  float time = 0.0f;             // 0..1 along the gradient
};

struct GradientAlphaKey {
  float alpha = 1.0f;
  float time = 0.0f;
};

/// Colours along 0..1 from colour keys and alpha keys, blended linearly between neighbouring
/// keys; before the first key and after the last one the nearest key holds. Without colour
/// keys the colour is white, without alpha keys the alpha is 1. Keys may come in any order.
struct Gradient {
  std::vector<GradientColorKey> colorKeys;
  std::vector<GradientAlphaKey> alphaKeys;

  Color Evaluate(float t) const;
};

template <class V>
void Fields(V& v, GradientColorKey& k) {
  v("color", k.color);
  v("time", k.time);
}
template <class V>
void Fields(V& v, GradientAlphaKey& k) {
  v("alpha", k.alpha);
  v("time", k.time);
}
template <class V>
void Fields(V& v, Gradient& g) {
  v("colorKeys", g.colorKeys);
  v("alphaKeys", g.alphaKeys);
}

}  // namespace engine
