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
  EXPECT_GT(image->CountNear({255, 214, 26, 255}, 12), 1500);  // the yellow bird
  EXPECT_GT(image->CountNear({252, 250, 242, 255}, 12), 3000);  // white eggs
  EXPECT_GT(image->CountNear({242, 224, 194, 255}, 12), 3000);  // cream eggs, alternating with the white
  EXPECT_GT(image->CountNear({92, 184, 72, 255}, 12), 5000);    // the meadow's grass
  EXPECT_GT(image->CountNear({140, 92, 51, 255}, 12), 50000);   // earth
}

}  // namespace
