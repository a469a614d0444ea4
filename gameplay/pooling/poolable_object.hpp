#pragma once

#include <vector>

#include "core/runtime/event.hpp"
#include "core/runtime/vantrel_behaviour.hpp"
#include "engine/object/ref.hpp"
#include "engine/scene/callback.hpp"
#include "gameplay/pooling/pooled_object.hpp"

namespace yolkrise {

class PoolManagerComponent;

/// The root component of every pooled object. Raising `PooledObjectRemove` hands the
/// object back to the pool that made it.
class PoolableObject : public vantrel::runtime::VantrelBehaviour {
  ENGINE_COMPONENT("PoolableObject")

 public:
  /// Raised by the object or its owner to give the object back.
  vantrel::runtime::Event<> PooledObjectRemove;
  /// Scene data: signal activation through `Activated` and `Deactivated` instead of
  /// switching the object on and off.
  bool CustomActivation = false;
  std::vector<engine::Callback<>> Activated;
  std::vector<engine::Callback<>> Deactivated;
  /// Scene data: the component that users of the pool take from the object.
  engine::Ref<engine::Component> ReferencedComponent;

  /// The spawn listener found on the object when the pool made it; none without one.
  IPooledObject* PooledObject() const;

  virtual void SetActive(bool active);

 private:
  friend class PoolManagerComponent;
  engine::Ref<engine::Component> m_pooledObject;
  bool m_inPool = false;  // queued, or parked switched off by a full pool
};

template <class V>
void Fields(V& v, PoolableObject& p) {
  v("CustomActivation", p.CustomActivation);
  v("Activated", p.Activated);
  v("Deactivated", p.Deactivated);
  v("ReferencedComponent", p.ReferencedComponent);
}

}  // namespace yolkrise
