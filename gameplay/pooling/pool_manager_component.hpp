#pragma once

#include <cstdint>
#include <vector>

#include "core/runtime/vantrel_behaviour.hpp"
#include "engine/containers/ring_queue.hpp"
#include "engine/object/ref.hpp"
#include "engine/routine/routine.hpp"
#include "gameplay/pooling/pool_data.hpp"
#include "gameplay/pooling/poolable_object.hpp"

namespace yolkrise {

/// A pool of ready-made copies of one template, handed out oldest first and taken back
/// when their `PooledObjectRemove` is raised. Every copy lives under the pool's object for
/// the pool's life. Optionally tops itself up in the background while enabled.
///
/// Pools derived from this take part in start-up: their initialise routine calls
/// `FillInitialPool`; this base does not fill on its own. Main thread only.
class PoolManagerComponent : public vantrel::runtime::VantrelBehaviour {
  ENGINE_COMPONENT("PoolManagerComponent")

 public:
  // Scene data.
  PoolData Pool;
  bool AutoGenerateObjects = false;
  std::int32_t ObjectsToGeneratePerCycle = 0;
  std::int32_t TargetInactiveObjects = 0;
  float AutoGenerationInitialDelay = 0.0f;  // kept with the data; the top-up starts at once
  float AutoGenerationInterval = 0.0f;

  /// Makes `InitialAmount` objects; logs "Pool prefab not initialized!" without a template.
  void FillInitialPool();

  /// Hands out the oldest inactive object at (x, y, 0) with the rotation (degrees),
  /// active and told of its spawn. An expandable pool makes one when it is empty; an empty
  /// pool that may not grow logs and hands out none.
  PoolableObject* Get(float x, float y, float rotation);
  PoolableObject* GetPoolableObject() { return Get(0.0f, 0.0f, 0.0f); }
  PoolableObject* GetPoolableObject(float x, float y) { return Get(x, y, 0.0f); }
  PoolableObject* GetPoolableObject(float x, float y, float rotation) { return Get(x, y, rotation); }

  /// Objects waiting in the inactive queue.
  std::int32_t GetCurrentPoolCount() const { return static_cast<std::int32_t>(m_inactive.size()); }
  const PoolData& GetPoolData() const { return Pool; }
  /// Objects handed out and not yet given back.
  std::int32_t ActiveObjectCount() const { return m_activeObjectCount; }
  /// Every object the pool made and queued, in creation order.
  const std::vector<engine::Ref<PoolableObject>>& AllObjects() const { return m_allObjects; }

  /// Makes one copy of the template and queues it; nothing without a template, or when a
  /// pool that may not grow already holds `MaxAmount`.
  void CreatePooledObject();
  /// Takes an object back (isNew: just made); an object already back is ignored. A pool
  /// that may not grow and is full does not queue it, but still switches it off, so it is
  /// never left active and untracked.
  void ReturnToPool(PoolableObject* object, bool isNew);

 protected:
  void OnEnable() final;
  void OnDisable() final;

 private:
  bool IsFull() const;
  PoolableObject* TakeOldest();
  void StartAutoGenerationIfNeeded();
  engine::Routine AutoGenerate();

  std::int32_t m_activeObjectCount = 0;
  bool m_autoGenerationRunning = false;
  engine::RingQueue<engine::Ref<PoolableObject>> m_inactive;
  std::vector<engine::Ref<PoolableObject>> m_allObjects;
  engine::RoutineHandle m_autoGeneration;
  engine::WaitForSeconds m_cachedWait;
};

template <class V>
void Fields(V& v, PoolManagerComponent& p) {
  v("Pool", p.Pool);
  v("AutoGenerateObjects", p.AutoGenerateObjects);
  v("ObjectsToGeneratePerCycle", p.ObjectsToGeneratePerCycle);
  v("TargetInactiveObjects", p.TargetInactiveObjects);
  v("AutoGenerationInitialDelay", p.AutoGenerationInitialDelay);
  v("AutoGenerationInterval", p.AutoGenerationInterval);
}

}  // namespace yolkrise
