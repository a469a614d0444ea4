/*
 * Drives a world step by step with pushed SDL events and checks who sees them and when. An event
 * pushed between two steps belongs to the next step, where systems read it from the pump whatever
 * order they were added in. Quit requests and pauses are worked out from the same events but
 * outlast the frame that brought them.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/loop/world.hpp"
#include "engine/object/component.hpp"
#include "engine/object/game_object.hpp"
#include "engine/platform/event_pump.hpp"

namespace {

using namespace engine;

// A reader added before the pump: it must still see the events of its own frame.
class Reader final : public System {
 public:
  explicit Reader(std::vector<std::vector<Uint32>>* seen) : m_seen(seen) {}
  // Adds one entry per frame, an empty one when there were no events, so the index in the outer
  // list is the frame number. This call can come before the pump's own turn.
  void OnInput() override {
    std::vector<Uint32> types;
    for (const SDL_Event& e : World::Current().GetSystem<EventPump>()->Events()) types.push_back(e.type);
    m_seen->push_back(types);
  }

 private:
  std::vector<std::vector<Uint32>>* m_seen;
};

SDL_Event Event(Uint32 type) {
  SDL_Event e{};
  e.type = type;
  return e;
}

TEST(EventPump, EachEventReachesEveryReaderInExactlyOneFrame) {
  // Declared before the world, so it outlives the reader that holds a pointer to it.
  std::vector<std::vector<Uint32>> seen;
  World world;
  world.AddSystem<Reader>(&seen);
  EventPump& pump = world.AddSystem<EventPump>();

  pump.Push(Event(SDL_MOUSEBUTTONDOWN));
  pump.Push(Event(SDL_KEYDOWN));
  world.Step(1.0 / 60.0);
  EXPECT_EQ(pump.Events().size(), 2u);  // still this frame's, asked again
  world.Step(1.0 / 60.0);
  EXPECT_EQ(seen, (std::vector<std::vector<Uint32>>{{SDL_MOUSEBUTTONDOWN, SDL_KEYDOWN}, {}}));
  EXPECT_FALSE(pump.QuitRequested());

  pump.Push(Event(SDL_QUIT));
  world.Step(1.0 / 60.0);
  world.Step(1.0 / 60.0);
  // The second step has no events of its own, so the request must have been remembered from the
  // frame before.
  EXPECT_TRUE(pump.QuitRequested());
}

// Counts what the application's pause hooks hear.
class PauseListener final : public Component {
 public:
  std::vector<bool> heard;

 protected:
  void OnApplicationPause(bool paused) override { heard.push_back(paused); }
};

SDL_Event WindowEvent(Uint8 which) {
  SDL_Event e = Event(SDL_WINDOWEVENT);
  e.window.event = which;
  return e;
}

TEST(EventPump, MinimisingTheWindowPausesTheApplicationAndRestoringItResumes) {
  World world;
  EventPump& pump = world.AddSystem<EventPump>();
  auto& listener = world.CreateGameObject("Listener").AddComponent<PauseListener>();
  world.Step(1.0 / 60.0);
  // Just changes of state are told. The first restore finds the application running and the
  // repeated minimise finds it paused, so five events give two calls: true at the first minimise,
  // false at the restore after it.
  for (Uint8 which : {SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_MINIMIZED,
                      SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_RESTORED}) {
    pump.Push(WindowEvent(which));
    world.Step(1.0 / 60.0);
  }
  EXPECT_EQ(listener.heard, (std::vector<bool>{true, false}));
}

}  // namespace
