#pragma once

#include <cstdint>
#include <vector>

#include <SDL2/SDL_events.h>

#include "engine/loop/system.hpp"

namespace engine {

class World;

/// The one place that takes SDL's events off its queue, once per frame. Everything that
/// reacts to events (the window's quit, the touch and keyboard input) reads `Events()`
/// instead of polling SDL itself, so that no reader swallows another's events.
///
/// A minimised window pauses the application (the components hear `OnApplicationPause`)
/// and its restore resumes it; closing it asks to quit.
///
/// Add it to the world before the systems that read it; `Events()` also pumps on its
/// own when a reader asks first in a frame, so the order of `OnInput` hooks does not matter.
class EventPump final : public System {
 public:
  /// This frame's events, oldest first: queued ones from `Push`, then SDL's.
  const std::vector<SDL_Event>& Events();
  /// Queues an event for the next frame without going through SDL (tests, scripted input).
  void Push(const SDL_Event& event);

  /// True once a quit event (window closed, SIGINT) has been seen; stays true.
  bool QuitRequested() const { return m_quitRequested; }

  void OnInput() override;

 private:
  void PumpIfNewFrame();
  void ReportMinimised(World* world, Uint8 windowEvent);

  std::vector<SDL_Event> m_frameEvents;
  std::vector<SDL_Event> m_pushed;
  std::uint64_t m_pumpedFrame = 0;
  bool m_quitRequested = false;
  bool m_minimised = false;
};

}  // namespace engine
