#pragma once

#include "engine/math/vec.hpp"
#include "engine/object/game_object.hpp"
#include "engine/object/ref.hpp"
#include "gameplay/pooling/pool_utility.hpp"
#include "gameplay/pooling/poolable_object.hpp"

namespace yolkrise {

class TerrainDestructionPoolManagerComponent;

/// The facade of the destruction-burst pool; none is handed out while no pool is registered.
class TerrainDestructionPoolUtility {
 public:
  /// A later registration replaces the earlier one; null clears it.
  static void Register(TerrainDestructionPoolManagerComponent* manager);

  /// A pooled effect at the 2D part of the position with the rotation, as its component T;
  /// none without a pool, when the pool gives none, or when the object has no T.
  template <class T>
  static T* GetPoolableObject(engine::Vec3 position, float rotation) {
    PoolableObject* object = Take(position, rotation);
    return object != nullptr ? object->GetGameObject().GetComponent<T>() : nullptr;
  }

 private:
  static PoolableObject* Take(engine::Vec3 position, float rotation);
  static inline engine::Ref<TerrainDestructionPoolManagerComponent> s_manager;
};

}  // namespace yolkrise
