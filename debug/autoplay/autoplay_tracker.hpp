#pragma once

#include <cstdint>
#include <optional>

#include "debug/autoplay/autoplay_report.hpp"
#include "debug/autoplay/play_counters.hpp"
#include "gameplay/game_state/game_state.hpp"

namespace yolkrise {

/// Watches the game flow once per frame and keeps the report of an autoplay run: a level
/// starts when its first game starts, deaths are counted until the level end is crossed,
/// and a level that kills the bot too often or takes too long is given up. A game of a
/// challenge type (a daily challenge, a live-event game) is told apart by the game type it
/// starts with: it is counted as a challenge of its own until it is finished or the game
/// leaves it (the way home after a death), and the level in play, if any, waits meanwhile.
class AutoplayTracker {
 public:
  struct Limits {
    /// Deaths in one level before it is given up.
    int mostDeaths = 12;
    /// Frames in one level, every attempt included, before it is given up (10 minutes).
    long mostFrames = 36000;
    /// Frames without a level in play (start-up, the screens between two levels) before the
    /// run is given up (one minute).
    long mostFramesBetweenLevels = 3600;
    /// Frames in one challenge, its revives included, before it is given up (an hour): a
    /// challenge's level has no end until its goal, and the bot survives its runs for minutes.
    long mostChallengeFrames = 216000;
  };

  AutoplayTracker() = default;
  explicit AutoplayTracker(Limits limits) : m_limits(limits) {}

  /// After every frame.
  void Observe();
  /// Ends the level and the challenge in play as unfinished (the run's frames ran out).
  void Finish();

  /// A level or a challenge was given up, or no next level began: the bot cannot get further.
  bool IsStuck() const { return m_stuck; }
  const AutoplayReport& Report() const { return m_report; }

 private:
  void BeginAttempt();
  /// The level's or the challenge in play's attempt ended.
  void EndAttempt(bool won);
  /// Takes an attempt's end into a level's or a challenge's result: the outcome that ends it
  /// (won, or given up after too many deaths), none while it goes on.
  template <class Result>
  std::optional<AutoplayOutcome> EndOfAttempt(Result& result, bool won) const;
  void Close(AutoplayOutcome outcome);
  void CloseChallenge(AutoplayOutcome outcome);
  void Fold(std::int64_t value);

  Limits m_limits;
  AutoplayReport m_report;
  PlayCounters m_counters;
  std::optional<AutoplayLevelResult> m_level;
  std::optional<AutoplayChallengeResult> m_challenge;
  GameState m_lastState = GameState::Idle;
  long m_framesBetweenLevels = 0;
  bool m_stuck = false;
};

}  // namespace yolkrise
