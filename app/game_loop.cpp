/*
 * Takes the game from launch options to an exit code: builds a session, steps its world, saves a
 * screenshot when asked and prints what ran. A session with an event pump uses the window loop
 * with measured time; one without uses the headless loop with a fixed step. Both stop on an
 * application quit request or when afterFrame answers false, and the frame just stepped is
 * counted.
 */
#include "app/game_loop.hpp"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>

#include "app/autoplay_run.hpp"
#include "engine/log/log.hpp"
#include "engine/loop/world.hpp"
#include "engine/platform/application_quit.hpp"
#include "engine/platform/url_opener.hpp"
#include "engine/platform/event_pump.hpp"
#include "engine/render/render_system.hpp"
#include "engine/time/frame_pacing.hpp"

namespace yolkrise::app {

namespace {
constexpr double kHeadlessDelta = 1.0 / 60.0;
constexpr long kHeadlessFrames = 120;
// A window frame longer than this (a stall, a breakpoint) counts as this long.
constexpr double kLongestWindowDelta = 0.1;

std::string ActiveSceneName(const engine::World& world) {
  const engine::SceneInfo* scene = world.FindScene(world.ActiveScene());
  return scene ? scene->name : std::string("none");
}

long RunHeadless(engine::World& world, long frames, const std::function<bool()>& afterFrame) {
  long ran = 0;
  while (ran < frames) {
    // The step is the same however long a frame takes to compute, so the default 120 frames are 2
    // seconds of game time.
    world.Step(kHeadlessDelta);
    ++ran;
    if (engine::ApplicationQuit::IsRequested()) break;
    // Tested before the call because calling an empty std::function throws; an empty one means run
    // on.
    if (afterFrame && !afterFrame()) break;
  }
  return ran;
}

// Steps with the real time each frame took, paced to the target frame rate when the
// display does not pace the presentation.
long RunWindow(engine::World& world, engine::EventPump& events, std::optional<long> frames,
               const std::function<bool()>& afterFrame) {
  engine::UrlOpener::SetOpensInSystem(true);  // a person is at the window to see the browser
  using Clock = std::chrono::steady_clock;
  long ran = 0;
  auto last = Clock::now();
  while (!events.QuitRequested() && !engine::ApplicationQuit::IsRequested() && (!frames || ran < *frames)) {
    const auto now = Clock::now();
    // A stall of 2 s moves the game on by 0.1 s. The rest is dropped and not caught up, because
    // last still moves to now.
    const double delta = std::min(std::chrono::duration<double>(now - last).count(), kLongestWindowDelta);
    last = now;
    world.Step(delta);
    ++ran;
    if (afterFrame && !afterFrame()) break;
    // Given the frame's start, so the time spent in the step counts towards the frame.
    engine::WaitForRestOfFrame(world.GetTime().TargetFrameRate(), now);
  }
  return ran;
}
}  // namespace

long RunFrames(GameSession& session, std::optional<long> frames, const std::function<bool()>& afterFrame) {
  if (engine::EventPump* events = session.Events()) return RunWindow(session.World(), *events, frames, afterFrame);
  return RunHeadless(session.World(), frames.value_or(kHeadlessFrames), afterFrame);
}

bool SaveRequestedScreenshot(GameSession& session, const LaunchOptions& options) {
  if (!options.screenshot) return true;
  // A session without a render system counts as a failed save.
  if (session.Render() && session.Render()->SaveScreenshot(*options.screenshot)) return true;
  engine::Log::Error("The screenshot " + options.screenshot->string() + " could not be saved");
  return false;
}

int RunGame(const LaunchOptions& options) {
  // Autoplay builds its own session, so it branches off before one is made here.
  if (options.autoplay) return RunAutoplayFromCommandLine(options);
  GameSession session(options, true);
  const long ran = RunFrames(session, options.frames);
  const bool screenshotSaved = SaveRequestedScreenshot(session, options);
  std::printf("Ran %ld frames; scene %s.\n", ran, ActiveSceneName(session.World()).c_str());
  return screenshotSaved ? 0 : 1;
}

}  // namespace yolkrise::app
