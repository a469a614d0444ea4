#pragma once

#include <cstdint>
#include <optional>

#include "core/save/score_data.hpp"
#include "core/security/masked_int.hpp"
#include "engine/object/ref.hpp"
#include "gameplay/game_state/game_type.hpp"

namespace yolkrise {

class ScoreManagerComponent;

/// The score of the current game type: every part of the game reads and changes it here.
/// The current and the high score are kept masked (value x the run's multiplier) in two
/// caches; a cache lives until the next lookup of the active record, and only for the game
/// type it was filled for. Without a registered manager reads answer 0 or none and writes
/// are dropped.
class ScoreUtility {
 public:
  static void Register(ScoreManagerComponent* manager);

  static ScoreData* ClassicScore();
  static ScoreData* DailyChallengeScore();
  static ScoreData* LiveEventScore();
  /// The record of the current game type; empties both caches.
  static ScoreData* ActiveScoreData();

  static std::int32_t CurrentScore();
  static void SetCurrentScore(std::int32_t value);
  static std::int32_t HighScore();
  static void SetHighScore(std::int32_t value);
  static void AddToCurrentScore(std::int32_t points);
  /// Back to 0, except in the daily challenge and the mini-game, whose run score stays.
  static void ResetCurrentScore();
  /// Stores the record of the current game type in the save file.
  static void SaveScoreData();

  /// What memory holds for the current score: the masked cache, or none while it is empty.
  static std::optional<std::int64_t> MaskedCurrentScore();

  /// Back to the state at launch: no manager, empty caches.
  static void Reset();

 private:
  struct Cache {
    MaskedInt value;
    GameType gameType;
  };
  static ScoreManagerComponent* Manager();
  static ScoreData* RecordFor(GameType type);
  static std::int32_t Read(std::optional<Cache>& cache, std::int32_t (ScoreData::*getter)() const);
  static void Write(std::int32_t value, void (ScoreData::*setter)(std::int32_t));

  static inline engine::Ref<ScoreManagerComponent> s_manager;
  static inline std::optional<Cache> s_currentScore;
  static inline std::optional<Cache> s_highScore;
};

}  // namespace yolkrise
