#pragma once

#include <cstdint>

#include "core/runtime/static_slot.hpp"

namespace yolkrise {

/// What the online leaderboard takes from a game.
class ILeaderboard {
 public:
  virtual ~ILeaderboard() = default;
  virtual void AddScoreToLeaderboard(std::int32_t score) = 0;
};

/// The leaderboard facade of the online services; does nothing while none is registered.
class LeaderboardService {
 public:
  /// The online services register their leaderboard; null unregisters it.
  static void Register(ILeaderboard* leaderboard) { s_leaderboard = leaderboard; }

  static void AddScoreToLeaderboard(std::int32_t score) {
    if (s_leaderboard) s_leaderboard->AddScoreToLeaderboard(score);
  }

 private:
  static inline vantrel::runtime::StaticSlot<ILeaderboard*> s_leaderboard;
};

}  // namespace yolkrise
