#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/skins/skin_unlock_rule_type.hpp"
#include "core/skins/skinnable_object.hpp"

namespace yolkrise {

/// A skin as the skin store offers it (the skin unlock rules implement it).
class IPlayerSkinStoreItem {
 public:
  virtual ~IPlayerSkinStoreItem() = default;
  virtual std::string PlayerSkinStoreItemKey() const = 0;
  virtual std::shared_ptr<vantrel::runtime::SkinnableObject> PlayerSkinStoreAsset() const = 0;
  /// Its price in coins.
  virtual std::int32_t PlayerSkinStoreCost() const = 0;
  virtual bool IsEnabledForStore() const = 0;
  virtual bool IsUnlocked() const = 0;
  virtual bool IsSecretSkin() const = 0;
  virtual std::int32_t PlayerSkinProgress() const = 0;
  virtual std::int32_t PlayerSkinRequiredProgress() const = 0;
  virtual SkinUnlockRuleType PlayerSkinUnlockRuleType() const = 0;
  virtual bool IsPlayerSkinPurchaseable() const = 0;
  virtual bool UnlockedThroughRV() const = 0;
  /// Unlocks the item's player skin; `notify` raises the unlock for the skin model.
  virtual void UnlockPlayerSkin(bool purchased, bool returnUserReward, bool notify) = 0;
};

}  // namespace yolkrise
