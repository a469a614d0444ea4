#pragma once

#include <SDL2/SDL_pixels.h>

struct SDL_Rect;
struct SDL_Renderer;

namespace engine {

/// Fills the rectangle (the whole viewport when null) with the colour, blended by its alpha;
/// an opaque colour is written without blending: the same pixels, without a blend of each.
void FillSolid(SDL_Renderer* renderer, const SDL_Rect* rect, SDL_Color colour);

}  // namespace engine
