#pragma once

#include <cmath>

#include <SDL2/SDL_pixels.h>

#include "engine/math/vec.hpp"

namespace engine {

/// A colour of 0..1 channels as SDL's bytes (out-of-range channels are clamped).
inline SDL_Color ToSdlColor(Color c) {
  auto channel = [](float v) { return static_cast<Uint8>(std::lround(math::Clamp01(v) * 255.0f)); };
  return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
}

}  // namespace engine
