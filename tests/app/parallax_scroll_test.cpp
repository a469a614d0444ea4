// The shipped game's background scrolls behind a run.
#include <gtest/gtest.h>

#include <map>

#include "app/autoplay_run.hpp"
#include "core/logging/log_utility.hpp"
#include "engine/loop/world.hpp"
#include "gameplay/parallax/parallax_background_component.hpp"
#include "tests/support/temp_dir.hpp"

namespace {

// The local x of each layer's strip, by layer.
std::map<int, float> StripPositions(const engine::World& world) {
  // Keyed by instance id, so that a strip read at frame 40 can be matched with the same layer's at
  // frame 400; a layer whose Strip() is null is left out.
  std::map<int, float> positions;
  for (const auto* layer : world.FindObjectsOfType<yolkrise::ParallaxBackgroundComponent>())
    if (const engine::Transform* strip = layer->Strip()) positions[layer->GetInstanceId()] = strip->LocalPosition().x;
  return positions;
}

TEST(ParallaxScroll, TheBackgroundLayersMoveBetweenFrame40AndFrame400OfARun) {
  const yolkrise::testing::TempDir data;
  yolkrise::app::LaunchOptions options;
  options.headless = true;
  options.autoplay = true;
  options.levels = 1;
  // One frame more than the later snapshot needs; a run that ends before frame 400 leaves at400
  // empty and fails the first assertion.
  options.frames = 401;
  options.seed = 1;
  options.dataDir = data.Path();
  long frame = 0;
  std::map<int, float> at40;
  std::map<int, float> at400;
  int scrolling = 0;
  yolkrise::app::AutoplayHooks hooks;
  hooks.afterFrame = [&](engine::World& world) {
    ++frame;
    if (frame == 40) at40 = StripPositions(world);
    if (frame != 400) return;
    at400 = StripPositions(world);
    // The sum is above zero once one layer reports scrolling at frame 400.
    for (const auto* layer : world.FindObjectsOfType<yolkrise::ParallaxBackgroundComponent>()) scrolling += layer->IsScrolling();
  };
  yolkrise::app::RunAutoplay(options, hooks);
  vantrel::runtime::LogUtility::SetLogEnabled(true);

  ASSERT_FALSE(at400.empty()) << "no background behind the run";
  EXPECT_GT(scrolling, 0);
  int moved = 0;
  // A layer found at frame 400 alone is passed over, having no earlier place to compare: x 0 then
  // -1.5 counts as moved, while -1.5 without an entry in at40 does not.
  for (const auto& [layer, x] : at400)
    if (at40.count(layer) && x != at40.at(layer)) ++moved;
  EXPECT_GT(moved, 0) << "every layer stands where it stood at frame 40";
}

}  // namespace
