/*
 * Feeds argument lists straight to the option parser, without starting the game, and checks either
 * the options that come back or the error that is thrown. Two tables carry most of the cases, one
 * of good values and one of bad ones, and both sit on the edges of the allowed ranges. A parse is
 * expected to end in exactly one of two ways: a filled options object or a `CommandLineError`
 * whose text names the option or the value at fault.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/launch_options.hpp"

namespace {

using yolkrise::app::CommandLineError;
using yolkrise::app::LaunchOptions;
using yolkrise::app::ParseLaunchOptions;

// Puts the program's name in front, as a real argument list has it, so the cases list only what a
// player would type. The insertion has to come before the pointers are collected, since it can
// move the strings.
LaunchOptions Parse(std::vector<std::string> args) {
  args.insert(args.begin(), "yolkrise");
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  return ParseLaunchOptions(static_cast<int>(argv.size()), argv.data());
}

TEST(LaunchOptions, GoodValuesAreReadAsGiven) {
  // The first row fixes the defaults: one level, no autoplay, no seed and no frame limit. Seed and
  // frames are optional because a given 0 is not the same as nothing given: `--seed 0` must come
  // back as 0 and not as unset.
  const struct {
    std::vector<std::string> args;
    bool autoplay;
    int levels;
    std::optional<std::uint32_t> seed;
    std::optional<long> frames;
  } cases[] = {
      {{}, false, 1, std::nullopt, std::nullopt},
      {{"--headless", "--autoplay", "--levels", "3"}, true, 3, std::nullopt, std::nullopt},
      {{"--autoplay", "--seed", "42", "--levels", "10"}, true, 10, 42u, std::nullopt},
      {{"--seed", "0", "--frames", "1"}, false, 1, 0u, 1},
      {{"--seed", "4294967295", "--levels", "100000", "--frames", "100000000"}, false, 100000, 4294967295u, 100000000},
  };
  for (const auto& c : cases) {
    // Names the row in a failure message, as the checks below are the same for all rows.
    SCOPED_TRACE(testing::PrintToString(c.args));
    const LaunchOptions options = Parse(c.args);
    EXPECT_EQ(options.autoplay, c.autoplay);
    EXPECT_EQ(options.levels, c.levels);
    EXPECT_EQ(options.seed, c.seed);
    EXPECT_EQ(options.frames, c.frames);
    EXPECT_FALSE(options.help);
  }
  const LaunchOptions paths = Parse({"--data-dir", "/tmp/here", "--headless", "--screenshot", "/tmp/yr.png"});
  EXPECT_TRUE(paths.headless);
  EXPECT_EQ(paths.dataDir, std::filesystem::path("/tmp/here"));
  EXPECT_EQ(paths.screenshot, std::filesystem::path("/tmp/yr.png"));
  // An option that was not given leaves its path unset, which a caller can tell from an empty
  // path.
  EXPECT_FALSE(Parse({"--headless"}).dataDir);
  EXPECT_FALSE(Parse({"--headless"}).screenshot);
  EXPECT_TRUE(Parse({"--help"}).help);
  EXPECT_TRUE(Parse({"--frames", "5", "-h"}).help);
  const LaunchOptions tools = Parse({"--dev-tools", "--level-visualizer"});
  EXPECT_TRUE(tools.devTools);
  EXPECT_TRUE(tools.levelVisualizer);
  EXPECT_FALSE(Parse({"--headless"}).devTools);
  EXPECT_FALSE(Parse({"--headless"}).levelVisualizer);
}

TEST(LaunchOptions, BadValuesAreRefusedWithWhatIsWrong) {
  // Rows just past an edge matter most: 0 and 100000001 lie one outside the frames' range of 1 to
  // 100000000. A seed of -1 must be refused and not wrap round to 4294967295, and
  // 99999999999999999999 does not even fit into 64 bits.
  const struct {
    std::vector<std::string> args;
    const char* message;
  } cases[] = {
      {{"--frames", "-1"}, "--frames wants a whole number from 1 to 100000000, not '-1'"},
      {{"--frames", "0"}, "--frames wants a whole number from 1 to 100000000, not '0'"},
      {{"--frames", "99999999999999999999"}, "not '99999999999999999999'"},
      {{"--frames", "100000001"}, "not '100000001'"},
      {{"--frames", "12x"}, "not '12x'"},
      {{"--frames", ""}, "not ''"},
      {{"--frames"}, "--frames needs a value"},
      {{"--levels", "0"}, "--levels wants a whole number from 1 to 100000, not '0'"},
      {{"--levels", "-5"}, "not '-5'"},
      {{"--levels", "99999999999"}, "not '99999999999'"},
      {{"--seed", "seven"}, "--seed wants a whole number from 0 to 4294967295, not 'seven'"},
      {{"--seed", "-1"}, "not '-1'"},
      {{"--seed", "4294967296"}, "not '4294967296'"},
      {{"--seed"}, "--seed needs a value"},
      {{"--data-dir", ""}, "--data-dir needs a folder"},
      {{"--data-dir"}, "--data-dir needs a value"},
      {{"--screenshot", ""}, "--screenshot needs a file name"},
      {{"--bogus"}, "unknown option '--bogus'"},
      {{"--headless", "extra"}, "unknown option 'extra'"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.args));
    try {
      Parse(c.args);
      // Reached only if the parser returned without throwing, so a bad value that is let through
      // counts as a failure.
      ADD_FAILURE() << "accepted";
    } catch (const CommandLineError& e) {
      // Only a part of the text is compared, so a row can hold the whole sentence or just the
      // rejected value, such as `not '12x'`.
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
  }
}

}  // namespace
