#pragma once

#include <cstdint>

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

 private:
  static inline engine::Ref<BulletPoolManagerComponent> s_manager;
};

}  // namespace yolkrise
