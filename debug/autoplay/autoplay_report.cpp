/*
 * Turns the results of an autoplay run into single lines of English text: one for a level, one for
 * a challenge and one for the whole run. The formatters share the outcome wording and the
 * singular-or-plural counting. The summary adds up the levels' counters itself and takes wins and
 * deaths from the report's methods.
 */
#include "debug/autoplay/autoplay_report.hpp"

#include <fmt/format.h>

namespace yolkrise {

namespace {

const char* OutcomeText(AutoplayOutcome outcome) {
  switch (outcome) {
    case AutoplayOutcome::Won: return "won";
    case AutoplayOutcome::GaveUp: return "gave up";
    case AutoplayOutcome::Unfinished: return "unfinished";
    case AutoplayOutcome::Lost: return "lost";
  }
  // Reached only by a value outside the enumerators, since each listed case returns.
  return "unfinished";
}

std::string Counted(long count, const char* one, const char* many) {
  // Exactly 1 takes the singular: 0 gives "0 deaths", 1 gives "1 death".
  return fmt::format("{} {}", count, count == 1 ? one : many);
}

// "2 perfect landings, 1 fever, 40 bullets, 3 kills, 2 blocks destroyed".
std::string PlayCountsText(long perfectLandings, long fevers, long bullets, long kills, long destroyed) {
  // The last count gets its verb from the format text, so 1 reads "1 block destroyed".
  return fmt::format("{}, {}, {}, {}, {} destroyed", Counted(perfectLandings, "perfect landing", "perfect landings"),
                     Counted(fevers, "fever", "fevers"), Counted(bullets, "bullet", "bullets"), Counted(kills, "kill", "kills"),
                     Counted(destroyed, "block", "blocks"));
}

}  // namespace

int AutoplayReport::LevelsWon() const {
  int won = 0;
  for (const auto& level : levels) won += level.outcome == AutoplayOutcome::Won ? 1 : 0;
  return won;
}

int AutoplayReport::Deaths() const {
  int deaths = 0;
  // Challenge deaths stay out: 2 deaths in levels and 1 in a challenge give 2.
  for (const auto& level : levels) deaths += level.deaths;
  return deaths;
}

std::string FormatLevelLine(const AutoplayLevelResult& result) {
  return fmt::format("Level {}: {}, {}, score {}, {}, {}, {}", result.level, OutcomeText(result.outcome),
                     Counted(result.deaths, "death", "deaths"), result.score, Counted(result.coins, "coin", "coins"),
                     Counted(result.frames, "frame", "frames"),
                     PlayCountsText(result.perfectLandings, result.feverActivations, result.bulletsFired,
                                    result.enemiesKilled, result.terrainDestroyed));
}

std::string FormatChallengeLine(const AutoplayChallengeResult& result) {
  // Any type but the live-event one is named a daily challenge.
  const char* kind = result.type == GameType::LiveEventChallenge ? "Live-event game" : "Daily challenge";
  return fmt::format("{}: {}, {}, score {}, {}, {}", kind, OutcomeText(result.outcome),
                     Counted(result.deaths, "death", "deaths"), result.score, Counted(result.coins, "coin", "coins"),
                     Counted(result.frames, "frame", "frames"));
}

std::string FormatSummary(const AutoplayReport& report) {
  // The score carries over from one won level to the next, so the last level's is the run's.
  const std::int32_t score = report.levels.empty() ? 0 : report.levels.back().score;
  // Only a holder for sums; its level, outcome, deaths, score and frames keep their defaults and
  // are not printed.
  AutoplayLevelResult total;
  for (const auto& level : report.levels) {
    total.coins += level.coins;
    total.perfectLandings += level.perfectLandings;
    total.feverActivations += level.feverActivations;
    total.bulletsFired += level.bulletsFired;
    total.enemiesKilled += level.enemiesKilled;
    total.terrainDestroyed += level.terrainDestroyed;
  }
  // A run of levels alone reads as it always did.
  const std::string challenges =
      report.challenges.empty()
          ? std::string()
          : ", " + Counted(static_cast<long>(report.challenges.size()), "challenge", "challenges");
  // The frames are the whole run's, so they can exceed the sum over the levels. The challenge text
  // brings its own leading comma and leaves no gap when empty. The hash is padded to 16 hex
  // digits: 255 prints as 00000000000000ff.
  return fmt::format("Autoplay: {}, {} won, {}, score {}, {}, {}, {}{}, play hash {:016x}",
                     Counted(static_cast<long>(report.levels.size()), "level", "levels"), report.LevelsWon(),
                     Counted(report.Deaths(), "death", "deaths"), score, Counted(total.coins, "coin", "coins"),
                     Counted(report.frames, "frame", "frames"),
                     PlayCountsText(total.perfectLandings, total.feverActivations, total.bulletsFired,
                                    total.enemiesKilled, total.terrainDestroyed),
                     challenges, report.playHash);
}

}  // namespace yolkrise
