/*
 * Follows the game through one `Observe` call per frame and turns state changes into level and
 * challenge results, a digest of the play and a stuck flag. Entering `InGame` begins an attempt,
 * and going from there to `Death` or `Win` ends it. A result stays open over several attempts
 * until it is closed into the report. A level can stay open beneath a challenge, which then takes
 * the frames alone. `Finish` belongs after the last `Observe`, or open results never reach the
 * report.
 */
#include "debug/autoplay/autoplay_tracker.hpp"

#include <cmath>

#include "gameplay/flow/game_flow_manager.hpp"
#include "gameplay/flow/player_death_flow.hpp"
#include "gameplay/game_state/game_state_utility.hpp"
#include "gameplay/levels/current_level_utility.hpp"
#include "gameplay/player/player_controller.hpp"
#include "gameplay/score/score_utility.hpp"
#include "gameplay/stats/level_run_stats.hpp"

namespace yolkrise {

namespace {
// Positions enter the digest in thousandths of a unit.
constexpr double kPositionScale = 1000.0;
constexpr std::uint64_t kFnvOffset = 14695981039346656037ull;
constexpr std::uint64_t kFnvPrime = 1099511628211ull;

bool IsChallenge(GameType type) { return type == GameType::DailyChallenge || type == GameType::LiveEventChallenge; }
}  // namespace

void AutoplayTracker::Observe() {
  ++m_report.frames;
  const GameState state = GameStateUtility::State;
  // The game left the challenge without finishing it: home from its game over (the scene's
  // reload unsets the type), or elsewhere before any death.
  if (m_challenge && GameStateUtility::Type != m_challenge->type)
    CloseChallenge(m_challenge->deaths > 0 ? AutoplayOutcome::Lost : AutoplayOutcome::Unfinished);
  // Runs before the frame is counted, so the frame that starts an attempt already belongs to it.
  if (state == GameState::InGame && m_lastState != GameState::InGame) BeginAttempt();
  if (m_challenge)
    ++m_challenge->frames;
  else if (m_level)
    ++m_level->frames;
  // Taken in every frame, but what is taken during a challenge or without an open level goes into
  // no result.
  const PlayCounts counts = m_counters.Take();
  if (m_level && !m_challenge) {
    m_level->feverActivations += counts.feverActivations;
    m_level->bulletsFired += counts.bulletsFired;
    m_level->enemiesKilled += counts.enemiesKilled;
    m_level->terrainDestroyed += counts.terrainDestroyed;
  }
  if (state == GameState::InGame) {
    if (const PlayerController* bird = GameFlowManager::Player()) {
      const engine::Vec3 at = bird->GetTransform().Position();
      Fold(std::llround(at.x * kPositionScale));
      Fold(std::llround(at.y * kPositionScale));
    }
  }
  // Leaving `InGame` for any other state ends nothing.
  if (m_lastState == GameState::InGame && (state == GameState::Death || state == GameState::Win))
    EndAttempt(state == GameState::Win);
  m_lastState = state;
  // Checked after the attempt's end, so a win in the very frame that reaches the limit stays a
  // win.
  if (m_level && m_level->frames >= m_limits.mostFrames) Close(AutoplayOutcome::GaveUp);
  if (m_challenge && m_challenge->frames >= m_limits.mostChallengeFrames) CloseChallenge(AutoplayOutcome::GaveUp);
  m_framesBetweenLevels = m_level || m_challenge ? 0 : m_framesBetweenLevels + 1;
  if (m_framesBetweenLevels >= m_limits.mostFramesBetweenLevels) m_stuck = true;
}

void AutoplayTracker::Finish() {
  if (m_challenge) CloseChallenge(AutoplayOutcome::Unfinished);
  if (m_level) Close(AutoplayOutcome::Unfinished);
}

void AutoplayTracker::BeginAttempt() {
  const GameType type = GameStateUtility::Type;
  if (IsChallenge(type)) {
    if (m_challenge) return;  // a revive goes on with the challenge
    m_challenge = AutoplayChallengeResult{};
    m_challenge->type = type;
    return;
  }
  const std::int32_t level = CurrentLevelUtility::PlayingLevel();
  if (m_level && m_level->level == level) return;  // a retry of the level in play
  // Another level number while one is open means the old level was left without an end.
  if (m_level) Close(AutoplayOutcome::Unfinished);
  m_level = AutoplayLevelResult{};
  m_level->level = level;
}

void AutoplayTracker::EndAttempt(bool won) {
  if (m_challenge) {
    if (const auto outcome = EndOfAttempt(*m_challenge, won)) CloseChallenge(*outcome);
    return;
  }
  if (!m_level) return;
  m_level->perfectLandings += GameFlowManager::AnalyticsGameData().PerfectLandings;
  if (const auto outcome = EndOfAttempt(*m_level, won)) Close(*outcome);
}

template <class Result>
std::optional<AutoplayOutcome> AutoplayTracker::EndOfAttempt(Result& result, bool won) const {
  // A death moves the run's score aside before the state changes.
  result.score = won ? ScoreUtility::CurrentScore() : PlayerDeathFlow::ScoreAtDeath();
  // Coins add up while the score is overwritten: attempts with scores 40 and 25 and coins 3 and 5
  // leave score 25 and 8 coins.
  result.coins += GameFlowManager::AnalyticsGameData().CoinsEarnedInLevel;
  if (won) return AutoplayOutcome::Won;
  // With a limit of 3, two deaths leave the result open for another try and the third gives up.
  if (++result.deaths >= m_limits.mostDeaths) return AutoplayOutcome::GaveUp;
  return std::nullopt;
}

// Needs an open challenge. The result is copied into the report before the reset empties it.
void AutoplayTracker::CloseChallenge(AutoplayOutcome outcome) {
  m_challenge->outcome = outcome;
  Fold(static_cast<std::int64_t>(m_challenge->type));
  Fold(m_challenge->score);
  Fold(static_cast<std::int64_t>(outcome));
  m_report.challenges.push_back(*m_challenge);
  m_challenge.reset();
  if (outcome == AutoplayOutcome::GaveUp) m_stuck = true;
}

void AutoplayTracker::Close(AutoplayOutcome outcome) {
  m_level->outcome = outcome;
  Fold(m_level->level);
  Fold(m_level->score);
  Fold(static_cast<std::int64_t>(outcome));
  m_report.levels.push_back(*m_level);
  m_level.reset();
  if (outcome == AutoplayOutcome::GaveUp) m_stuck = true;
}

void AutoplayTracker::Fold(std::int64_t value) {
  // Zero marks a digest that nothing has entered yet.
  if (m_report.playHash == 0) m_report.playHash = kFnvOffset;
  auto bits = static_cast<std::uint64_t>(value);
  for (int i = 0; i < 8; ++i, bits >>= 8) {
    // FNV-1a, lowest byte first: the order of the folds matters, the machine's byte order does
    // not.
    m_report.playHash ^= bits & 0xFFu;
    m_report.playHash *= kFnvPrime;
  }
}

}  // namespace yolkrise
