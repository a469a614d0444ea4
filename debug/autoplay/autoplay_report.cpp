#include "debug/autoplay/autoplay_report.hpp"

#include <fmt/format.h>

namespace yolkrise {

namespace {

const char* OutcomeText(AutoplayOutcome outcome) {
  switch (outcome) {
    case AutoplayOutcome::Won: return "won";
    case AutoplayOutcome::GaveUp: return "gave up";
    case AutoplayOutcome::Unfinished: return "unfinished";
  }
  return "unfinished";
}

std::string Counted(long count, const char* one, const char* many) {
  return fmt::format("{} {}", count, count == 1 ? one : many);
}

}  // namespace

int AutoplayReport::LevelsWon() const {
  int won = 0;
  for (const auto& level : levels) won += level.outcome == AutoplayOutcome::Won ? 1 : 0;
  return won;
}

int AutoplayReport::Deaths() const {
  int deaths = 0;
  for (const auto& level : levels) deaths += level.deaths;
  return deaths;
}

std::string FormatLevelLine(const AutoplayLevelResult& result) {
  return fmt::format("Level {}: {}, {}, score {}, {}, {}", result.level, OutcomeText(result.outcome),
                     Counted(result.deaths, "death", "deaths"), result.score, Counted(result.coins, "coin", "coins"),
                     Counted(result.frames, "frame", "frames"));
}

std::string FormatSummary(const AutoplayReport& report) {
  // The score carries over from one won level to the next, so the last level's is the run's.
  const std::int32_t score = report.levels.empty() ? 0 : report.levels.back().score;
  std::int64_t coins = 0;
  for (const auto& level : report.levels) coins += level.coins;
  return fmt::format("Autoplay: {}, {} won, {}, score {}, {}, {}, play hash {:016x}",
                     Counted(static_cast<long>(report.levels.size()), "level", "levels"), report.LevelsWon(),
                     Counted(report.Deaths(), "death", "deaths"), score, Counted(static_cast<long>(coins), "coin", "coins"),
                     Counted(report.frames, "frame", "frames"), report.playHash);
}

}  // namespace yolkrise
