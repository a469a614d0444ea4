/*
 * Runs a whole game session inside the test process and advances it in fixed steps of a sixtieth
 * of a second until a condition holds or the time allowed is used up. Waiting for the title and
 * stepping for a span of seconds both go through the same loop. Drawing joins the world only when
 * a picture or a size is first asked for.
 */
#include "tests/support/headless_game.hpp"

#include "core/logging/log_utility.hpp"
#include "core/startup/game_context.hpp"
#include "core/threading/global_dispatcher.hpp"
#include "engine/platform/paths.hpp"
#include "engine/platform/screen.hpp"
#include "engine/render/headless_backend.hpp"
#include "engine/render/render_system.hpp"
#include "services/monetisation/ads/vantads_feature.hpp"

namespace yolkrise::testing {

HeadlessGame::HeadlessGame(bool windowed, std::optional<std::filesystem::path> dataDir) {
  app::LaunchOptions options;
  options.headless = !windowed;
  options.dataDir = dataDir ? *dataDir : m_data.Path();
  options.seed = 1;
  m_session = std::make_unique<app::GameSession>(options, false);
}

HeadlessGame::~HeadlessGame() {
  // The session ends before the statics below are reset, so its teardown still finds them as they
  // were during the run.
  m_session.reset();
  vantrel::runtime::LogUtility::SetLogEnabled(true);
  vantrel::threading::GlobalDispatcher::Reset();
  engine::Paths::Reset();
  engine::Screen::Reset();
}

bool HeadlessGame::StepUntil(const std::function<bool()>& done, double seconds) {
  for (double t = 0.0; t < seconds; t += kFrame) {
    // Asked before each step, so a condition that already holds costs no frame.
    if (done()) return true;
    World().Step(kFrame);
  }
  // The last step may have met the condition after the loop's own check.
  return done();
}

void HeadlessGame::StepSeconds(double seconds) {
  StepUntil([] { return false; }, seconds);
}

bool HeadlessGame::ReachTitleWithAdverts() {
  return StepUntil(
      [this] {
        const engine::SceneInfo* scene = World().FindScene(World().ActiveScene());
        auto ads = GameContext::FindFeature<vantrel::ads::VantadsFeature>();
        return scene && scene->name == "GameScene" && ads && ads->IsRewardedVideoAdAvailable() && ads->IsBannerAdActive();
      },
      30.0);
}

void HeadlessGame::DrawAt(int width, int height) {
  if (!m_render) m_render = World().GetSystem<engine::RenderSystem>();
  // Reached only when the world has no render system; one already there is used as it is and the
  // size passed in is ignored.
  if (!m_render) m_render = &World().AddSystem<engine::RenderSystem>(engine::HeadlessBackend::Create(width, height));
}

bool HeadlessGame::Screenshot(const std::filesystem::path& file) {
  DrawAt(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight);
  return m_render->SaveScreenshot(file);
}

}  // namespace yolkrise::testing
