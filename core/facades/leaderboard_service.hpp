#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "core/facades/leaderboard_rank_utility.hpp"
#include "core/runtime/delegate.hpp"
#include "engine/statics/static_slot.hpp"

namespace yolkrise {

/// Hears the rows of a leaderboard fetch; null means no rows (a failure or an empty board).
using LeaderboardRanksHandler = vantrel::runtime::Delegate<void(const std::vector<LeaderboardRankData>*)>;

/// What the online leaderboard offers the game. Periods are 1 (day), 2 (week), 3 (all time).
class ILeaderboard {
 public:
  virtual ~ILeaderboard() = default;
  virtual void AddScoreToLeaderboard(std::int32_t score) = 0;
  virtual void AddListenerToFetchEvent(LeaderboardRanksHandler) {}
  virtual void RemoveListenerToFetchEvent(LeaderboardRanksHandler) {}
  virtual void SetCurrentLeaderboardType(std::int32_t) {}
  virtual void RequestForLeaderboard(std::int32_t) {}
  /// The rows of the last successful fetch; null when there are none.
  virtual const std::vector<LeaderboardRankData>* GetLeaderboardRankDatas() const { return nullptr; }
  virtual std::int32_t GetCurrentLeaderboardType() const { return 0; }
  virtual std::int32_t GetPlayerDailyHighScore() const { return 0; }
};

/// The leaderboard facade of the online services; does nothing while none is registered
/// (and answers no rows, period 0, which is none, and a daily best of 0).
class LeaderboardService {
 public:
  /// The online services register their leaderboard; null unregisters it.
  static void Register(ILeaderboard* leaderboard) { s_leaderboard = leaderboard; }
  /// Unregisters the leaderboard only when it is the registered one.
  static void UnregisterIf(const ILeaderboard* leaderboard) {
    if (s_leaderboard == leaderboard) s_leaderboard = nullptr;
  }

  static void AddScoreToLeaderboard(std::int32_t score) {
    if (s_leaderboard) s_leaderboard->AddScoreToLeaderboard(score);
  }
  static void AddListenerToFetchEvent(LeaderboardRanksHandler handler) {
    if (s_leaderboard) s_leaderboard->AddListenerToFetchEvent(std::move(handler));
  }
  static void RemoveListenerToFetchEvent(LeaderboardRanksHandler handler) {
    if (s_leaderboard) s_leaderboard->RemoveListenerToFetchEvent(std::move(handler));
  }
  static void SetCurrentLeaderboardType(std::int32_t type) {
    if (s_leaderboard) s_leaderboard->SetCurrentLeaderboardType(type);
  }
  static void RequestForLeaderboard(std::int32_t type) {
    if (s_leaderboard) s_leaderboard->RequestForLeaderboard(type);
  }
  static const std::vector<LeaderboardRankData>* GetLeaderboardRankDatas() {
    return s_leaderboard ? s_leaderboard->GetLeaderboardRankDatas() : nullptr;
  }
  static std::int32_t GetCurrentLeaderboardType() { return s_leaderboard ? s_leaderboard->GetCurrentLeaderboardType() : 0; }
  static std::int32_t GetPlayerDailyHighScore() { return s_leaderboard ? s_leaderboard->GetPlayerDailyHighScore() : 0; }

 private:
  static inline engine::StaticSlot<ILeaderboard*> s_leaderboard;
};

}  // namespace yolkrise
