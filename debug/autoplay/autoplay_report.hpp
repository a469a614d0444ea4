#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "gameplay/game_state/game_type.hpp"

namespace yolkrise {

/// How the bot's play of one level ended.
enum class AutoplayOutcome {
  /// The level end was crossed.
  Won,
  /// Too many deaths or too long without reaching the level end: the run stops there.
  GaveUp,
  /// The run's frames ran out while the level was being played; for a challenge, also a
  /// challenge left without a death or a finish.
  Unfinished,
  /// A challenge ended by a death: the player went home from its game over.
  Lost,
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

/// One challenge (a daily challenge, a live-event game) as the bot played it, from its start
/// to its end: a finish (`Won`) or the way home after a death (`Lost`). A revive goes on with
/// the same challenge, so its deaths may be more than one.
struct AutoplayChallengeResult {
  GameType type = GameType::DailyChallenge;
  AutoplayOutcome outcome = AutoplayOutcome::Unfinished;
  int deaths = 0;
  /// The score when its last game ended.
  std::int32_t score = 0;
  /// Coins collected over all its games.
  std::int32_t coins = 0;
  /// Frames from its first start to its end.
  long frames = 0;
};

/// What a whole autoplay run did.
struct AutoplayReport {
  std::vector<AutoplayLevelResult> levels;
  /// The challenges played between the levels, apart from them: a challenge is no attempt at
  /// the next level, and neither its deaths nor its frames count towards one.
  std::vector<AutoplayChallengeResult> challenges;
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
/// "Daily challenge: lost, 1 death, score 230, 4 coins, 1800 frames".
std::string FormatChallengeLine(const AutoplayChallengeResult& result);
/// "Autoplay: 3 levels, 3 won, 2 deaths, score 1260, 30 coins, 5400 frames, 6 perfect landings,
/// 1 fever, 40 bullets, 3 kills, 2 blocks destroyed, play hash 0123abcd...", with the score of the
/// last level played and the counts of them all; a run that played challenges names their
/// number before the hash ("..., 2 challenges, play hash ...").
std::string FormatSummary(const AutoplayReport& report);

}  // namespace yolkrise
