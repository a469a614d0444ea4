#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace yolkrise {

/// Scores of one kind of game (classic, daily challenge, live event). No value is ever
/// negative: every setter stores 0 for a value of 0 or less.
struct ScoreData {
  std::int32_t _CurrentScore = 0;
  std::int32_t _HighScore = 0;
  std::int32_t _TotalLifetimeScore = 0;

  std::int32_t CurrentScore() const { return _CurrentScore; }
  void SetCurrentScore(std::int32_t value) { _CurrentScore = std::max(value, 0); }
  std::int32_t HighScore() const { return _HighScore; }
  void SetHighScore(std::int32_t value) { _HighScore = std::max(value, 0); }
  std::int32_t TotalLifetimeScore() const { return _TotalLifetimeScore; }
  void SetTotalLifetimeScore(std::int32_t value) { _TotalLifetimeScore = std::max(value, 0); }

  /// Adds to the run score and the lifetime total (neither below 0, nor past the 32-bit
  /// range); the high score is not touched.
  void AddToCurrentScore(std::int32_t points) {
    SetCurrentScore(Sum(_CurrentScore, points));
    SetTotalLifetimeScore(Sum(_TotalLifetimeScore, points));
  }

  /// A copy whose values are each at least 0 (a stored record may hold anything).
  ScoreData Clamped() const {
    ScoreData copy;
    copy.SetCurrentScore(_CurrentScore);
    copy.SetHighScore(_HighScore);
    copy.SetTotalLifetimeScore(_TotalLifetimeScore);
    return copy;
  }

 private:
  static std::int32_t Sum(std::int32_t a, std::int32_t b) {
    const std::int64_t sum = static_cast<std::int64_t>(a) + b;
    return static_cast<std::int32_t>(std::min<std::int64_t>(sum, std::numeric_limits<std::int32_t>::max()));
  }
};

template <class V>
void Fields(V& v, ScoreData& r) {
  v("_CurrentScore", r._CurrentScore);
  v("_HighScore", r._HighScore);
  v("_TotalLifetimeScore", r._TotalLifetimeScore);
}

}  // namespace yolkrise
