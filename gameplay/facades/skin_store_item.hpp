#pragma once

#include <cstdint>
#include <string>

namespace yolkrise {

/// A skin as the skin store offers it (the economy's unlock rules implement it).
class ISkinStoreItem {
 public:
  virtual ~ISkinStoreItem() = default;
  virtual std::string PlayerSkinStoreItemKey() const = 0;
  /// Its price in coins.
  virtual std::int32_t PlayerSkinStoreCost() const = 0;
  /// Unlocks the item's player skin.
  virtual void UnlockPlayerSkin(bool save, bool showPopup, bool equip) = 0;
};

}  // namespace yolkrise
