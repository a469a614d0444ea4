#include "engine/platform/event_pump.hpp"

#include <SDL2/SDL.h>

#include "engine/loop/world.hpp"

namespace engine {

const std::vector<SDL_Event>& EventPump::Events() {
  PumpIfNewFrame();
  return m_frameEvents;
}

void EventPump::Push(const SDL_Event& event) { m_pushed.push_back(event); }

void EventPump::OnInput() { PumpIfNewFrame(); }

void EventPump::PumpIfNewFrame() {
  World* world = World::TryCurrent();
  const std::uint64_t frame = world ? world->GetTime().FrameCount() : m_pumpedFrame + 1;
  if (frame == m_pumpedFrame) return;
  m_pumpedFrame = frame;

  m_frameEvents.clear();
  m_frameEvents.swap(m_pushed);
  // Without SDL's event subsystem (tests without a display) there is nothing to poll.
  if (SDL_WasInit(SDL_INIT_EVENTS) != 0) {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) m_frameEvents.push_back(event);
  }
  for (const SDL_Event& event : m_frameEvents) {
    if (event.type == SDL_QUIT) m_quitRequested = true;
    if (event.type == SDL_WINDOWEVENT) ReportMinimised(world, event.window.event);
  }
}

void EventPump::ReportMinimised(World* world, Uint8 windowEvent) {
  // A minimised window is the application in the background, as a phone's home button;
  // the pause is told once, and the resume only after a pause.
  const bool minimised = windowEvent == SDL_WINDOWEVENT_MINIMIZED;
  const bool restored = windowEvent == SDL_WINDOWEVENT_RESTORED;
  if (!(minimised && !m_minimised) && !(restored && m_minimised)) return;
  m_minimised = minimised;
  if (world) world->SendApplicationPause(minimised);
}

}  // namespace engine
