#pragma once

#include <chrono>

namespace engine {

/// Waits out what is left of a frame that began at `frameStart` when the game asks for
/// `targetFrameRate` frames a second (none asked for: 0 or less); a frame that already took
/// longer returns at once. The window loop calls it where no display paces presentation.
void WaitForRestOfFrame(int targetFrameRate, std::chrono::steady_clock::time_point frameStart);

}  // namespace engine
