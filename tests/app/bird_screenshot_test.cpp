// The headless run on the game scene's first level: its last frame shows the bird on its stack
// of eggs above the level's terrain in the meadow theme.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/command_line.hpp"
#include "core/logging/log_utility.hpp"
#include "core/threading/global_dispatcher.hpp"
#include "engine/platform/paths.hpp"
#include "tests/support/png_image.hpp"
#include "tests/support/temp_dir.hpp"

namespace {

using yolkrise::testing::PngImage;
using yolkrise::testing::Rgba;

int CountNear(const PngImage& image, Rgba colour, int tolerance = 12) {
  int count = 0;
  for (int y = 0; y < image.Height(); ++y)
    for (int x = 0; x < image.Width(); ++x)
      if (image.Near(x, y, colour, tolerance)) ++count;
  return count;
}

TEST(BirdScreenshot, TheLastFrameShowsTheBirdItsEggStackAndTheTerrain) {
  const yolkrise::testing::TempDir data;
  const auto shot = data.Path() / "shot.png";
  std::vector<std::string> args = {"yolkrise", "--headless", "--frames", "300", "--data-dir", data.Path().string(),
                                   "--screenshot", shot.string()};
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  ::testing::internal::CaptureStdout();
  const int code = yolkrise::app::RunFromCommandLine(static_cast<int>(argv.size()), argv.data());
  ::testing::internal::GetCapturedStdout();
  vantrel::runtime::LogUtility::SetLogEnabled(true);
  vantrel::threading::GlobalDispatcher::Reset();
  engine::Paths::Reset();
  ASSERT_EQ(code, 0);

  const auto image = PngImage::Load(shot);
  ASSERT_TRUE(image.has_value());
  EXPECT_GT(CountNear(*image, {255, 214, 26, 255}), 1500);  // the yellow bird
  EXPECT_GT(CountNear(*image, {252, 250, 242, 255}), 3000);  // white eggs
  EXPECT_GT(CountNear(*image, {242, 224, 194, 255}), 3000);  // cream eggs, alternating with the white
  EXPECT_GT(CountNear(*image, {92, 184, 72, 255}), 5000);    // the meadow's grass
  EXPECT_GT(CountNear(*image, {140, 92, 51, 255}), 50000);   // earth
}

}  // namespace
