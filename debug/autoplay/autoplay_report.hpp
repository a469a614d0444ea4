#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace yolkrise {

/// How the bot's play of one level ended.
enum class AutoplayOutcome {
  /// The level end was crossed.
  Won,
  /// Too many deaths or too long without reaching the level end: the run stops there.
  GaveUp,
  /// The run's frames ran out while the level was being played.
  Unfinished,
};

/// One level as the bot played it, every attempt included.
struct AutoplayLevelResult {
  std::int32_t level = 0;
  AutoplayOutcome outcome = AutoplayOutcome::Unfinished;
  int deaths = 0;
  /// The score of the last attempt when it ended.
  std::int32_t score = 0;
  /// Coins collected over every attempt.
  std::int32_t coins = 0;
  /// Frames from the first start of the level to its end.
  long frames = 0;
  // Over every attempt:
  std::int32_t perfectLandings = 0;
  int feverActivations = 0;
  int bulletsFired = 0;
  int enemiesKilled = 0;
  int terrainDestroyed = 0;
};

/// What a whole autoplay run did.
struct AutoplayReport {
  std::vector<AutoplayLevelResult> levels;
  /// Every frame of the run, start-up included.
  long frames = 0;
  /// A digest of the play: the bird's position in every frame of play, and each level's
  /// number, score and outcome. Two runs with the same seed and game give the same digest.
  std::uint64_t playHash = 0;

  int LevelsWon() const;
  int Deaths() const;
};

/// "Level 3: won, 1 death, score 420, 12 coins, 1830 frames, 2 perfect landings, 1 fever,
/// 40 bullets, 3 kills, 2 blocks destroyed".
std::string FormatLevelLine(const AutoplayLevelResult& result);
/// "Autoplay: 3 levels, 3 won, 2 deaths, score 1260, 30 coins, 5400 frames, 6 perfect landings,
/// 1 fever, 40 bullets, 3 kills, 2 blocks destroyed, play hash 0123abcd...", with the score of the
/// last level played and the counts of them all.
std::string FormatSummary(const AutoplayReport& report);

}  // namespace yolkrise
