#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/launch_options.hpp"

namespace {

using yolkrise::app::LaunchOptions;
using yolkrise::app::ParseLaunchOptions;

LaunchOptions Parse(std::vector<std::string> args) {
  args.insert(args.begin(), "yolkrise");
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  return ParseLaunchOptions(static_cast<int>(argv.size()), argv.data());
}

struct AutoplayArgs {
  std::vector<std::string> args;
  bool autoplay;
  int levels;
  std::optional<std::uint32_t> seed;
};

class AutoplayOptions : public ::testing::TestWithParam<AutoplayArgs> {};

TEST_P(AutoplayOptions, AreReadWithTheirValuesKeptInRange) {
  const AutoplayArgs& c = GetParam();
  const LaunchOptions options = Parse(c.args);
  EXPECT_EQ(options.autoplay, c.autoplay);
  EXPECT_EQ(options.levels, c.levels);
  EXPECT_EQ(options.seed, c.seed);
}

INSTANTIATE_TEST_SUITE_P(
    CommandLines, AutoplayOptions,
    ::testing::Values(AutoplayArgs{{}, false, 1, std::nullopt},
                      AutoplayArgs{{"--headless", "--autoplay", "--levels", "3"}, true, 3, std::nullopt},
                      AutoplayArgs{{"--autoplay", "--seed", "42", "--levels", "10"}, true, 10, 42u},
                      AutoplayArgs{{"--levels", "0"}, false, 1, std::nullopt},
                      AutoplayArgs{{"--levels", "-5"}, false, 1, std::nullopt},
                      AutoplayArgs{{"--levels", "99999999999"}, false, 100000, std::nullopt},
                      AutoplayArgs{{"--levels"}, false, 1, std::nullopt},
                      AutoplayArgs{{"--seed"}, false, 1, std::nullopt}));

}  // namespace
