#pragma once

#include <string>

namespace yolkrise {

class IPlayerSkinStoreItem;

/// The game flow's skin changes: shown on the bird, equipped (the eggs follow) and bought
/// with coins.
class PlayerSkinFlow final {
 public:
  PlayerSkinFlow() = delete;

  static void ChangePlayerSkinDisplay(const std::string& skinKey);
  static void EquipSkin(const std::string& skinKey);
  static void EquipSkinStoreItem(const IPlayerSkinStoreItem& item);
  static bool TryPurchaseSkinWithCoins(IPlayerSkinStoreItem& item);
};

}  // namespace yolkrise
