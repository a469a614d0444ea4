/*
 * Fills a rectangle in one colour, switching blending off just for opaque ones.
 */
#include "engine/render/solid_fill.hpp"

#include <SDL2/SDL_render.h>

namespace engine {

void FillSolid(SDL_Renderer* renderer, const SDL_Rect* rect, SDL_Color colour) {
  if (colour.a == 0) return;
  SDL_SetRenderDrawColor(renderer, colour.r, colour.g, colour.b, colour.a);
  const bool opaque = colour.a == 255;
  if (opaque) SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
  SDL_RenderFillRect(renderer, rect);
  // Blending is left on because the translucent path does not set it.
  if (opaque) SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
}

}  // namespace engine
