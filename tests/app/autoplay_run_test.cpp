// Runs the built game with the autoplay bot, as `scripts/play` does on a machine without a display.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <regex>
#include <string>

#include "engine/io/file_io.hpp"
#include "tests/support/temp_dir.hpp"

namespace {

namespace fs = std::filesystem;

// One finished run of the game: `exitCode` is -1 when the process did not exit by itself, and
// `output` holds stdout and stderr together.
struct AutoplayRun {
  int exitCode;
  std::string output;
};

// `name` picks both the data folder and the log, so two runs in one `dir` need different names:
// with the same one, the second would start on the first's saved data and overwrite its log.
// `args` goes in unquoted for the shell to split into separate options.
AutoplayRun RunAutoplay(const fs::path& dir, const std::string& name, const std::string& args) {
  const fs::path output = dir / (name + ".log");
  const std::string command = std::string("'") + YOLKRISE_EXECUTABLE + "' --headless --autoplay --data-dir '" +
                              (dir / name).string() + "' " + args + " > '" + output.string() + "' 2>&1";
  const int status = std::system(command.c_str());
  // An exit code lies between 0 and 255, so -1 cannot be mistaken for one. An unreadable log
  // becomes empty text, which the pattern checks then reject.
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, engine::ReadWholeFile(output).value_or("")};
}

// The play of the first three levels with this seed, the same in every build. A change that
// alters gameplay changes it, and must change it here on purpose.
constexpr const char* kGoldenSeed = "20261230";
// Compared as text with the 16 lowercase hex digits after "play hash" in the summary, so it keeps
// that exact form, leading zeros included.
constexpr const char* kGoldenPlayHash = "26dc6e49d7e5f5f7";

// Takes the first "Autoplay: " up to the end of its line. Without one it returns an empty string,
// which fails the callers' checks on how the summary starts or what it matches.
std::string SummaryOf(const std::string& output) {
  std::smatch match;
  return std::regex_search(output, match, std::regex("Autoplay: [^\n]*")) ? match.str() : std::string();
}

// Each run gets its own data folder, so the seed and the options are all they share. The 900
// frames stop the bot within level 1, hence "unfinished" and "0 won" in the patterns.
TEST(AutoplayRun, PrintsALineForTheLevelInPlayAndASummaryThatRepeatsWithTheSameSeed) {
  const yolkrise::testing::TempDir dir;
  const AutoplayRun first = RunAutoplay(dir.Path(), "first", "--seed 7 --frames 900");
  const AutoplayRun second = RunAutoplay(dir.Path(), "second", "--seed 7 --frames 900");
  ASSERT_EQ(first.exitCode, 0) << first.output;
  ASSERT_EQ(second.exitCode, 0) << second.output;

  // The line breaks at both ends make the pattern cover a whole line though it is only searched
  // for, and "deaths?" accepts both "1 death" and "2 deaths".
  EXPECT_TRUE(std::regex_search(first.output, std::regex(R"(\nLevel 1: unfinished, \d+ deaths?, score \d+, \d+ coins?, \d+ frames, )"
                                                                    R"(\d+ perfect landings?, \d+ fevers?, \d+ bullets?, \d+ kills?, )"
                                                                    R"(\d+ blocks? destroyed\n)")))
      << first.output;
  const std::string summary = SummaryOf(first.output);
  EXPECT_TRUE(std::regex_match(summary, std::regex(R"(Autoplay: 1 level, 0 won, \d+ deaths?, score \d+, \d+ coins?, 900 frames, )"
                                                             R"(\d+ perfect landings?, \d+ fevers?, \d+ bullets?, \d+ kills?, )"
                                                             R"(\d+ blocks? destroyed, play hash [0-9a-f]{16})")))
      << summary;
  // The summary ends in the play hash, so this compares the course of play as well as the totals.
  EXPECT_EQ(SummaryOf(second.output), summary) << "two runs with one seed played differently";
  EXPECT_EQ(first.output.find("[error]"), std::string::npos) << first.output;
  EXPECT_EQ(first.output.find("[warning]"), std::string::npos) << first.output;
}

TEST(AutoplayGolden, TheFirstThreeLevelsPlayExactlyAsBefore) {
  const yolkrise::testing::TempDir dir;
  const AutoplayRun run = RunAutoplay(dir.Path(), "golden", std::string("--levels 3 --seed ") + kGoldenSeed);
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const std::string summary = SummaryOf(run.output);
  EXPECT_TRUE(summary.starts_with("Autoplay: 3 levels, 3 won,")) << run.output;
  std::smatch hash;
  // `hash` points into `summary` instead of copying from it, so `summary` must stay alive and
  // unchanged while `hash[1]`, the digits in the parentheses, is in use.
  ASSERT_TRUE(std::regex_search(summary, hash, std::regex("play hash ([0-9a-f]{16})"))) << summary;
  EXPECT_EQ(hash[1].str(), kGoldenPlayHash)
      << "The autoplay of the first three levels played differently: positions, scores or the levels reached "
         "changed. When the change to gameplay is meant, set kGoldenPlayHash in "
      << __FILE__ << " to \"" << hash[1].str() << "\".\n"
      << summary;
}

// The count that follows `label`'s number in a report line ("12 bullets": 12).
int CountIn(const std::string& line, const std::string& label) {
  // `label` is used as a pattern, so "kills?" finds "1 kill" and "12 kills" alike. A missing label
  // gives -1, which fails a check for more than 0 just as a count of 0 does.
  std::smatch match;
  return std::regex_search(line, match, std::regex("(\\d+) " + label)) ? std::stoi(match[1].str()) : -1;
}

// The first world as the bot plays it: perfect landings fill the fever meter, fever mode
// shoots and breaks terrain, and the mini-game's enemies die.
TEST(AutoplayRun, TheFirstWorldReachesFeverShootsAndKills) {
  const yolkrise::testing::TempDir dir;
  const AutoplayRun run = RunAutoplay(dir.Path(), "world", "--levels 10 --seed 1");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const std::string summary = SummaryOf(run.output);
  ASSERT_TRUE(summary.starts_with("Autoplay: 10 levels, 10 won,")) << run.output;
  for (const char* label : {"perfect landings?", "fevers?", "bullets?", "kills?", "blocks? destroyed"})
    EXPECT_GT(CountIn(summary, label), 0) << label << " in " << summary;
  std::smatch miniGame;
  // The leading line break ties the match to the start of a report line and `[^\n]*` ends it
  // there, so the kills counted next are level 5's own and not the summary's total.
  ASSERT_TRUE(std::regex_search(run.output, miniGame, std::regex("\nLevel 5: [^\n]*"))) << run.output;
  EXPECT_GT(CountIn(miniGame.str(), "kills?"), 0) << miniGame.str();
}

}  // namespace
