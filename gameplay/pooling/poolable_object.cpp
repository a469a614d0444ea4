/*
 * Switches a pooled object on or off for its pool, either directly or through its callbacks.
 */
#include "gameplay/pooling/poolable_object.hpp"

#include "engine/object/game_object.hpp"

namespace yolkrise {

// The stored reference is a plain component, so the listener interface is reached by a cast.
IPooledObject* PoolableObject::PooledObject() const { return dynamic_cast<IPooledObject*>(m_pooledObject.Get()); }

void PoolableObject::SetActive(bool active) {
  if (!CustomActivation) {
    GetGameObject().SetActive(active);
    return;
  }
  engine::InvokeAll(active ? Activated : Deactivated);
}

}  // namespace yolkrise
