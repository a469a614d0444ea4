#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/loop/world.hpp"
#include "engine/platform/screen.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/render_system.hpp"
#include "engine/render/sprite_cache.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/window_backend.hpp"
#include "tests/support/png_image.hpp"
#include "tests/support/temp_dir.hpp"

namespace {

using namespace engine;

// A real window where there is a display; elsewhere (CI) SDL's offscreen video driver, which
// opens windows without one, unless the SDL variables already say otherwise. There the window
// draws with SDL's software renderer (the backend's fallback): the graphics libraries an
// accelerated offscreen renderer loads keep memory of their own that the leak checker reports.
TEST(WindowBackend, DrawsTheSameFrameAsHeadlessAndTakesScreenshots) {
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
    ::setenv("SDL_VIDEODRIVER", "offscreen", 0);
    ::setenv("SDL_RENDER_DRIVER", "software", 0);
    ::setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 0);
  }
  yolkrise::testing::TempDir dir;
  SpriteCache sprites(dir.Path());
  World world;
  auto backend = WindowBackend::Create("Yolkrise test", 320, 180);
  if (!backend && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
    GTEST_SKIP() << "no display, and SDL's offscreen video driver opens no window";
  ASSERT_TRUE(backend);
  auto& render = world.AddSystem<RenderSystem>(std::move(backend));
  GameObject& eye = world.CreateGameObject("Main Camera");
  eye.GetTransform().SetPosition({0, 0, -10});
  eye.AddComponent<Camera>().SetBackgroundColor({0, 0, 0, 1});
  world.CreateGameObject("Box").AddComponent<SpriteRenderer>(sprites.Shape(SpriteShape::Rect, 8, 8, 8)).SetColor({1, 0, 0, 1});
  world.Step(1.0 / 60.0);

  const auto path = dir.Path() / "window.png";
  ASSERT_TRUE(render.SaveScreenshot(path));
  const auto image = yolkrise::testing::PngImage::Load(path);
  ASSERT_TRUE(image);
  EXPECT_TRUE(image->Near(image->Width() / 2, image->Height() / 2, {255, 0, 0, 255}));
  EXPECT_TRUE(image->Near(2, 2, {0, 0, 0, 255}));
  Screen::Reset();
}

}  // namespace
