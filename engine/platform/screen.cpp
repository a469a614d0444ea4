#include "engine/platform/screen.hpp"

#include <algorithm>

#include <SDL2/SDL.h>

namespace engine {

void Screen::SetSize(int width, int height) {
  s_width = std::max(width, 1);
  s_height = std::max(height, 1);
}

}  // namespace engine

namespace engine {

namespace {
// SDL answers only once its video part runs; before that (and headless, where the dummy
// driver has no display figures) the dpi is unknown.
float DisplayDpi() {
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return 0.0f;
  float diagonal = 0.0f;
  if (SDL_GetDisplayDPI(0, &diagonal, nullptr, nullptr) != 0) return 0.0f;
  return diagonal > 0.0f ? diagonal : 0.0f;
}
}  // namespace

float Screen::Dpi() {
  if (s_dpiOverride >= 0.0f) return s_dpiOverride;
  // Kept once known; asked again while unknown, since the window may open later.
  static float known = 0.0f;
  if (known <= 0.0f) known = DisplayDpi();
  return known;
}

}  // namespace engine
