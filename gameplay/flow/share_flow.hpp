#pragma once

#include <string_view>

#include "core/facades/share_manager.hpp"
#include "engine/routine/routine.hpp"

namespace yolkrise {

/// The game flow's sharing: the best score from the game over, a leaderboard row, a finished
/// room; the share screen over the game-over screen, and what follows when it closes.
class ShareFlow final {
 public:
  ShareFlow() = delete;

  static void HandleShareBestScore();
  static void HandleShareLeaderboardScore(std::string_view rank, std::string_view score);
  static void HandleShareRoomComplete();
  static void HandleShareBestScoreClosing();

 private:
  static engine::Routine DisplayShareUI(ShareType type);
};

}  // namespace yolkrise
