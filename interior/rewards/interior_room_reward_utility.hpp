#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace yolkrise {

/// The skin that finishing the current room wins: chosen at random among the skins of ended
/// live events the player has not unlocked, kept in the settings store until a room is done.
class InteriorRoomRewardSkins {
 public:
  static constexpr std::string_view kSkinRewardKey = "InteriorSkinRewardKey";

  /// The stored rule ID, chosen anew first when it is empty, already unlocked, or names a rule
  /// that no longer exists; empty when no locked skin of an old event is left.
  static std::string CurrentSkinReward();
  static void SetCurrentSkinReward(std::string_view ruleId);
  /// Draws a new reward and stores it (empty when there is none to draw).
  static void SetRewardSkinForRoomCompletion();
  /// Unlocks the reward's skin and queues the room for the skin-unlock popup; nothing when
  /// there is no reward.
  static void RewardSkinForRoomComplete(std::int32_t roomId);
};

}  // namespace yolkrise
