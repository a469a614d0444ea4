/*
 * Sleeps for the frame's unspent time in whole milliseconds: at 60 frames a second with 10 ms
 * spent, 6.67 becomes 6.
 */
#include "engine/time/frame_pacing.hpp"

#include <SDL2/SDL_timer.h>

namespace engine {

void WaitForRestOfFrame(int targetFrameRate, std::chrono::steady_clock::time_point frameStart) {
  if (targetFrameRate <= 0) return;
  const double spent = std::chrono::duration<double>(std::chrono::steady_clock::now() - frameStart).count();
  const double wait = 1.0 / targetFrameRate - spent;
  if (wait > 0.0) SDL_Delay(static_cast<Uint32>(wait * 1000.0));
}

}  // namespace engine
