#pragma once

#include <cstdint>
#include <string_view>

#include "engine/object/ref.hpp"

namespace yolkrise {

class BulletPoolManagerComponent;
class PoolableObject;
struct PoolData;

/// The facade of the bullet pool; each operation answers none or 0 while no pool is registered.
class BulletPoolUtility {
 public:
  /// A later registration replaces the earlier one; null clears it.
  static void Register(BulletPoolManagerComponent* manager);

  static PoolableObject* GetPoolableObject();
  static PoolableObject* GetPoolableObject(float x, float y);
  static PoolableObject* GetPoolableObject(float x, float y, float rotation);
  static std::int32_t GetCurrentPoolCount();
  static const PoolData* GetPoolData();
  /// Every bullet the pool has made shows the skin's bullet from its next spawn; a key that
  /// names no skin changes nothing.
  static void ChangeBulletSkin(std::string_view skinKey);

 private:
  static inline engine::Ref<BulletPoolManagerComponent> s_manager;
};

}  // namespace yolkrise
