#pragma once

#include <cstdint>

namespace yolkrise {

/// Scores of one kind of game (classic, daily challenge, live event).
struct ScoreData {
  std::int32_t _CurrentScore = 0;
  std::int32_t _HighScore = 0;
  std::int32_t _TotalLifetimeScore = 0;
};

template <class V>
void Fields(V& v, ScoreData& r) {
  v("_CurrentScore", r._CurrentScore);
  v("_HighScore", r._HighScore);
  v("_TotalLifetimeScore", r._TotalLifetimeScore);
}

}  // namespace yolkrise
