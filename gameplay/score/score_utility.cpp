/*
 * Finds the score record of the current game type in the registered manager and reads, changes or
 * saves it. Reads go through a masked cache, while changes go straight to the record. A read that
 * misses its cache and each change start with ActiveScoreData(), which empties both caches, so at
 * most one is filled at a time: filling the high score drops a cached current score.
 */
#include "gameplay/score/score_utility.hpp"

#include "core/persistence/save_file_accessor.hpp"
#include "engine/statics/static_reset.hpp"
#include "gameplay/game_state/game_state_utility.hpp"
#include "gameplay/score/score_manager_component.hpp"

namespace yolkrise {

void ScoreUtility::Register(ScoreManagerComponent* manager) {
  s_manager = manager;
  s_currentScore.reset();
  s_highScore.reset();
}

ScoreManagerComponent* ScoreUtility::Manager() { return s_manager.Get(); }

// Leaves the caches alone, unlike ActiveScoreData(). The mini-game falls under the default and
// shares the classic record.
ScoreData* ScoreUtility::RecordFor(GameType type) {
  ScoreManagerComponent* manager = Manager();
  if (!manager) return nullptr;
  switch (type) {
    case GameType::DailyChallenge:
      return &manager->DailyChallengeScoreData;
    case GameType::LiveEventChallenge:
      return &manager->LiveEventScoreData;
    default:
      return &manager->ClassicScoreData;
  }
}

ScoreData* ScoreUtility::ClassicScore() { return Manager() ? &Manager()->ClassicScoreData : nullptr; }
ScoreData* ScoreUtility::DailyChallengeScore() { return Manager() ? &Manager()->DailyChallengeScoreData : nullptr; }
ScoreData* ScoreUtility::LiveEventScore() { return Manager() ? &Manager()->LiveEventScoreData : nullptr; }

// A change through the returned pointer shows in the next read only if that score was not read,
// and so cached again, in between.
ScoreData* ScoreUtility::ActiveScoreData() {
  s_currentScore.reset();
  s_highScore.reset();
  return RecordFor(CurrentGameType());
}

std::int32_t ScoreUtility::Read(std::optional<Cache>& cache, std::int32_t (ScoreData::*getter)() const) {
  // A cache filled under another game type holds that type's score: it counts as empty.
  const GameType type = CurrentGameType();
  if (!cache || cache->gameType != type) {
    const ScoreData* record = ActiveScoreData();
    // The cache stays empty here, so a manager registered later is read at once.
    if (!record) return 0;
    cache = Cache{MaskedInt((record->*getter)()), type};
  }
  return cache->value.Get();
}

void ScoreUtility::Write(std::int32_t value, void (ScoreData::*setter)(std::int32_t)) {
  if (ScoreData* record = ActiveScoreData()) (record->*setter)(value);
}

std::int32_t ScoreUtility::CurrentScore() { return Read(s_currentScore, &ScoreData::CurrentScore); }
void ScoreUtility::SetCurrentScore(std::int32_t value) { Write(value, &ScoreData::SetCurrentScore); }
std::int32_t ScoreUtility::HighScore() { return Read(s_highScore, &ScoreData::HighScore); }
void ScoreUtility::SetHighScore(std::int32_t value) { Write(value, &ScoreData::SetHighScore); }

void ScoreUtility::AddToCurrentScore(std::int32_t points) {
  if (ScoreData* record = ActiveScoreData()) record->AddToCurrentScore(points);
}

void ScoreUtility::ResetCurrentScore() {
  const GameType type = CurrentGameType();
  // The mini-game would otherwise wipe the classic run's score, since both use the classic record.
  if (type == GameType::DailyChallenge || type == GameType::MiniGame) return;
  SetCurrentScore(0);
}

void ScoreUtility::SaveScoreData() {
  const ScoreData* record = RecordFor(CurrentGameType());
  if (!record) return;
  // These cases must pair with those in RecordFor(), or one type's record would be stored in
  // another's place.
  switch (CurrentGameType()) {
    case GameType::DailyChallenge:
      SaveFileAccessor::SetDailyChallengeScoreData(*record);
      break;
    case GameType::LiveEventChallenge:
      SaveFileAccessor::SetLiveEventScoreData(*record);
      break;
    default:
      SaveFileAccessor::SetClassicScoreData(*record);
      break;
  }
}

std::optional<std::int64_t> ScoreUtility::MaskedCurrentScore() {
  // Looks only at the cache and does not fill it; CurrentScore() does that.
  if (!s_currentScore) return std::nullopt;
  return s_currentScore->value.Masked();
}

void ScoreUtility::Reset() {
  s_manager.Reset();
  s_currentScore.reset();
  s_highScore.reset();
}

namespace {

// Each test scores from zero.
const engine::StaticReset kReset{&ScoreUtility::Reset};

}  // namespace

}  // namespace yolkrise
