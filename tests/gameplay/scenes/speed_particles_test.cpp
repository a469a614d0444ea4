// The game scene's speed particles in the shipped game: streaks that the start of a run sets
// blowing across the view behind the bird, and that stop with the run. Drawn at 1280 x 720
// in fever mode, the picture is kept where YOLKRISE_SCREENSHOT_DIR names a folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>

#include "core/effects/particles_component.hpp"
#include "engine/platform/screen.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/headless_backend.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/render_system.hpp"
#include "gameplay/fever/fever_mode_utility.hpp"
#include "gameplay/flow/game_flow_manager.hpp"
#include "gameplay/input/input_manager_component.hpp"
#include "gameplay/input/input_utility.hpp"
#include "gameplay/player/player_controller.hpp"
#include "tests/support/game_session.hpp"
#include "tests/support/png_image.hpp"
#include "tests/support/temp_dir.hpp"

namespace {

using yolkrise::GameFlowManager;

TEST(SpeedParticles, TheRunSetsStreaksBlowingAcrossTheViewBehindTheBirdUntilItStops) {
  yolkrise::testing::GameSession game;
  auto& render = game.World().AddSystem<engine::RenderSystem>(engine::HeadlessBackend::Create(1280, 720));
  ASSERT_TRUE(game.StepUntilScene("GameScene", 10.0));
  ASSERT_NE(GameFlowManager::GameScene(), nullptr);
  yolkrise::ParticlesComponent* speed = GameFlowManager::GameScene()->SpeedParticles();
  ASSERT_NE(speed, nullptr);
  engine::ParticleSystem* streaks = speed->ParticleSystem();
  ASSERT_NE(streaks, nullptr);
  EXPECT_EQ(streaks->ParticleCount(), 0);

  ASSERT_TRUE(game.StepUntil([] { return yolkrise::InputUtility::IsInputEnabled(); }, 5.0));
  GameFlowManager::HandleStartButtonPressed(true);
  game.StepSeconds(1.5);
  yolkrise::FeverModeUtility::ActivateFeverModeDirectly();
  game.StepSeconds(0.5);
  ASSERT_TRUE(speed->IsEmitting());
  ASSERT_GT(streaks->ParticleCount(), 10);
  // They blow through the view: around its middle, and from its right edge to behind the bird.
  const engine::GameObject* view = game.World().FindGameObject("Main Camera");
  ASSERT_NE(view, nullptr);
  const engine::Bounds spread = streaks->GetBounds();
  const float bird = GameFlowManager::Player()->GetTransform().Position().x;
  EXPECT_NEAR(spread.center.y, view->GetTransform().Position().y, 1.5f);
  EXPECT_LT(spread.Min().x, bird);
  EXPECT_GT(spread.Max().x, bird + 5.0f);

  const yolkrise::testing::TempDir dir;
  const char* keep = std::getenv("YOLKRISE_SCREENSHOT_DIR");
  const std::filesystem::path file = (keep ? std::filesystem::path(keep) : dir.Path()) / "speed_particles_fever.png";
  ASSERT_TRUE(render.SaveScreenshot(file));
  ASSERT_TRUE(yolkrise::testing::PngImage::Load(file).has_value());

  GameFlowManager::StopSpeedParticles();
  EXPECT_FALSE(speed->IsEmitting());
  game.StepSeconds(2.0);
  EXPECT_EQ(streaks->ParticleCount(), 0) << "the streaks out blow away and no new ones come";
  engine::Screen::Reset();
}

}  // namespace
