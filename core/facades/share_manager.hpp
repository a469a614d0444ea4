#pragma once

#include <cstdint>
#include <string_view>

#include "core/runtime/static_slot.hpp"
#include "engine/routine/routine.hpp"

namespace yolkrise {

/// What is being shared.
enum class ShareType : std::int32_t { BestScore = 0, Leaderboard = 1, RoomComplete = 2, Unset = 3 };

/// The online layer's sharing: the share manager and its share screen.
class IShareManager {
 public:
  virtual ~IShareManager() = default;
  virtual void SetCurrentShareType(ShareType type) = 0;
  virtual void ConfigureBestScoreShareData(std::int32_t highScore) = 0;
  virtual void ConfigureLeaderboardShareData(std::string_view rank, std::string_view score) = 0;
  virtual void ConfigureRoomCompleteShareData() = 0;
  /// The share screen's set-up; the share shows when it ends.
  virtual engine::Routine SetupUI() = 0;
  virtual void HandleShareUIClosing() = 0;
};

/// The sharing facade; while no share manager is registered nothing is shared and the
/// set-up ends at once.
class ShareManager {
 public:
  /// The online layer registers its share manager; null unregisters it.
  static void Register(IShareManager* manager) { s_manager = manager; }
  static void SetCurrentShareType(ShareType type) {
    if (s_manager) s_manager->SetCurrentShareType(type);
  }
  static void ConfigureBestScoreShareData(std::int32_t highScore) {
    if (s_manager) s_manager->ConfigureBestScoreShareData(highScore);
  }
  static void ConfigureLeaderboardShareData(std::string_view rank, std::string_view score) {
    if (s_manager) s_manager->ConfigureLeaderboardShareData(rank, score);
  }
  static void ConfigureRoomCompleteShareData() {
    if (s_manager) s_manager->ConfigureRoomCompleteShareData();
  }
  static engine::Routine SetupUI() {
    if (s_manager) co_await s_manager->SetupUI();
  }
  static void HandleShareUIClosing() {
    if (s_manager) s_manager->HandleShareUIClosing();
  }

 private:
  static inline vantrel::runtime::StaticSlot<IShareManager*> s_manager;
};

}  // namespace yolkrise
