/*
 * Plays levels with a bot component on an object that survives scene changes, while a tracker
 * observes each frame and collects a result per level. RunFrames drives the session; after a frame
 * the tracker observes first, then new results are passed on, then the caller gets the world. The
 * command-line form plugs printing into the same hooks.
 */
#include "app/autoplay_run.hpp"

#include <cstdio>

#include "app/game_loop.hpp"
#include "app/game_session.hpp"
#include "debug/autoplay/autoplay_bot.hpp"
#include "debug/autoplay/autoplay_tracker.hpp"
#include "engine/loop/world.hpp"
#include "engine/render/render_system.hpp"

namespace yolkrise::app {

namespace {
// Without a frame count the run ends when the levels are played; this bounds it anyway.
constexpr long kMostFramesPerLevel = 40000;
}  // namespace

AutoplayRunResult RunAutoplay(const LaunchOptions& options, const AutoplayHooks& hooks) {
  GameSession session(options, false);
  // Headless, nobody sees the frames: only the screenshot's is drawn, when it is saved.
  if (!session.Events())
    if (engine::RenderSystem* render = session.Render()) render->SetDrawsEachFrame(false);
  engine::GameObject& botObject = session.World().CreateGameObject("AutoplayBot");
  session.World().DontDestroyOnLoad(botObject);
  AutoplayBot& bot = botObject.AddComponent<AutoplayBot>();
  bot.SetSeed(options.seed.value_or(0));

  AutoplayTracker tracker;
  std::size_t told = 0;
  // told counts the results already passed on: with told at 1 and three levels listed, a call
  // reports indexes 1 and 2 and leaves told at 3.
  auto tell = [&] {
    const auto& levels = tracker.Report().levels;
    for (; told < levels.size(); ++told)
      if (hooks.onLevel) hooks.onLevel(levels[told]);
  };
  const auto wanted = static_cast<std::size_t>(options.levels);
  // The default bound grows with the level count: 3 levels give 120000 frames.
  RunFrames(session, options.frames.value_or(kMostFramesPerLevel * options.levels), [&] {
    tracker.Observe();
    tell();
    if (hooks.afterFrame) hooks.afterFrame(session.World());
    return !tracker.IsStuck() && tracker.Report().levels.size() < wanted;
  });
  tracker.Finish();
  // Told again so that a result added by Finish still reaches the hook.
  tell();
  const bool screenshotSaved = SaveRequestedScreenshot(session, options);
  return {tracker.Report(), screenshotSaved};
}

int RunAutoplayFromCommandLine(const LaunchOptions& options) {
  AutoplayHooks print;
  print.onLevel = [](const AutoplayLevelResult& level) {
    std::printf("%s\n", FormatLevelLine(level).c_str());
    // Flushed per line so that progress shows at once when stdout is a pipe or a file.
    std::fflush(stdout);
  };
  const AutoplayRunResult run = RunAutoplay(options, print);
  std::printf("%s\n", FormatSummary(run.report).c_str());
  return run.screenshotSaved ? 0 : 1;
}

}  // namespace yolkrise::app
