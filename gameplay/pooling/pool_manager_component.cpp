#include "gameplay/pooling/pool_manager_component.hpp"

#include "core/logging/log_utility.hpp"
#include "core/utility/queue_extensions.hpp"
#include "engine/loop/world.hpp"
#include "engine/object/game_object.hpp"
#include "engine/scene/instantiate.hpp"

namespace yolkrise {

using vantrel::runtime::LogUtility;

void PoolManagerComponent::FillInitialPool() {
  if (!Pool.ObjectToPool) {
    LogUtility::Verbose("Pool prefab not initialized!");
    return;
  }
  for (std::int32_t i = 0; i < Pool.InitialAmount; ++i) CreatePooledObject();
}

bool PoolManagerComponent::IsFull() const {
  return !Pool.Expandable && GetCurrentPoolCount() >= Pool.MaxAmount;
}

void PoolManagerComponent::CreatePooledObject() {
  // A copy beyond the cap could never be queued: it is not made at all.
  if (IsFull()) return;
  const auto prefab = Pool.ObjectToPool.Load();
  if (!prefab) return;
  engine::GameObject* copy = engine::Instantiate(*prefab, &GetTransform());
  if (!copy) return;
  auto* poolable = copy->GetComponent<PoolableObject>();
  if (!poolable) {
    LogUtility::Error("Pool template {0} has no PoolableObject on its root", Pool.ObjectToPool.Path());
    copy->GetWorld().Destroy(copy);
    return;
  }
  poolable->m_pooledObject = engine::Ref<engine::Component>(dynamic_cast<engine::Component*>(copy->GetComponent<IPooledObject>()));
  poolable->PooledObjectRemove.Add([pool = engine::Ref<PoolManagerComponent>(this), object = engine::Ref<PoolableObject>(poolable)] {
    if (PoolManagerComponent* owner = pool.Get()) owner->ReturnToPool(object.Get(), false);
  });
  ReturnToPool(poolable, true);
}

void PoolManagerComponent::ReturnToPool(PoolableObject* object, bool isNew) {
  // A second return of the same hand-out would queue the object twice and give it to two
  // callers at once: it is ignored.
  if (!object || object->m_inPool) return;
  object->m_inPool = true;
  if (!isNew) --m_activeObjectCount;
  object->SetActive(false);
  if (IsFull()) {
    LogUtility::Verbose("Pool {0} is full: {1} stays switched off outside the pool", Name(), object->Name());
    return;
  }
  if (isNew) m_allObjects.emplace_back(object);
  m_inactive.push_back(engine::Ref<PoolableObject>(object));
}

PoolableObject* PoolManagerComponent::TakeOldest() {
  // An object destroyed behind the pool's back is skipped, never handed out.
  while (!m_inactive.empty())
    if (PoolableObject* object = vantrel::runtime::QueueExtensions::DequeueSafely(m_inactive).Get()) return object;
  return nullptr;
}

PoolableObject* PoolManagerComponent::Get(float x, float y, float rotation) {
  PoolableObject* object = TakeOldest();
  if (!object && Pool.Expandable) {
    CreatePooledObject();
    object = TakeOldest();
  }
  if (!object) {
    LogUtility::Warning("Pool {0} is empty and may not grow: nothing handed out", Name());
    return nullptr;
  }
  object->m_inPool = false;
  engine::Transform& transform = object->GetTransform();
  transform.SetPosition({x, y, 0.0f});
  transform.SetRotation(rotation);
  object->SetActive(true);
  if (IPooledObject* listener = object->PooledObject()) listener->OnObjectSpawn();
  ++m_activeObjectCount;
  return object;
}

void PoolManagerComponent::OnEnable() { StartAutoGenerationIfNeeded(); }

void PoolManagerComponent::OnDisable() {
  m_autoGenerationRunning = false;
  StopRoutine(m_autoGeneration);
}

void PoolManagerComponent::StartAutoGenerationIfNeeded() {
  if (!AutoGenerateObjects || m_autoGenerationRunning) return;
  m_autoGenerationRunning = true;
  m_autoGeneration = StartRoutine(AutoGenerate());
}

engine::Routine PoolManagerComponent::AutoGenerate() {
  m_cachedWait.seconds = AutoGenerationInterval;
  // Ends once the target is reached (or the pool may hold no more); the running mark
  // stays set, so it starts again only after the pool was disabled and enabled.
  while (GetCurrentPoolCount() < TargetInactiveObjects && !IsFull()) {
    for (std::int32_t i = 0; i < ObjectsToGeneratePerCycle; ++i) CreatePooledObject();
    co_await m_cachedWait;
  }
}

}  // namespace yolkrise
