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
  /// A share that ended unshared (the player went back, or the picture could not be made):
  /// the card closes and the player is back where the share started, on the game over.
  static void HandleShareCancelled();

 private:
  static engine::Routine DisplayShareUI(ShareType type);
};

}  // namespace yolkrise
