#pragma once

#include "core/facades/skin_progression_service.hpp"
#include "core/persistence/save_file_accessor.hpp"
#include "core/skins/player_skin_store_item.hpp"

namespace yolkrise {

/// Which store item carries the equipped mark (the one whose key is the worn skin), and which
/// ones the player may wear.
class EquippedSkinHelper {
 public:
  EquippedSkinHelper() = delete;
  static bool IsActive(const IPlayerSkinStoreItem& item) {
    return SaveFileAccessor::CurrentPlayerSkinKey() == item.PlayerSkinStoreItemKey();
  }
  /// Whether the player may wear the item now: unlocked, in preview with time left, or worn
  /// already (the starting skin is worn without its rule ever being completed).
  static bool IsUsable(const IPlayerSkinStoreItem& item) {
    return item.IsUnlocked() || SkinProgressionService::GetSkinPreviewTimeLeftForSkinID(item.PlayerSkinStoreItemKey()) > 0 ||
           IsActive(item);
  }
};

}  // namespace yolkrise
