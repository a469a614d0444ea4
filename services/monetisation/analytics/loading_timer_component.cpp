/*
 * Takes the time at Start and, when the scene called NextSceneName has loaded, hands the elapsed
 * time to the logger, unsubscribes and releases its own object. Without a scene manager it stays
 * idle.
 */
#include "services/monetisation/analytics/loading_timer_component.hpp"

#include "core/utility/scene_object_utility.hpp"
#include "engine/loop/world.hpp"
#include "engine/object/ref.hpp"
#include "engine/scene/scene_manager.hpp"
#include "services/monetisation/analytics/log_manager_component.hpp"

namespace yolkrise {

void LoadingTimerComponent::Start() {
  engine::World& world = engine::World::Current();
  // The object has to survive the scene change it is timing.
  world.DontDestroyOnLoad(GetGameObject());
  m_startTime = world.GetTime().TimeSinceStart();
  engine::SceneManager* scenes = engine::SceneManager::Find();
  if (!scenes) return;
  engine::Ref<LoadingTimerComponent> self(this);
  m_subscription = scenes->SubscribeSceneLoaded([self](const engine::SceneInfo& scene, engine::LoadSceneMode) {
    // The callback holds a Ref, not a raw this, and does nothing once the component is gone.
    LoadingTimerComponent* timer = self.Get();
    LogManagerComponent* logger = LogManagerComponent::SharedInstance();
    if (!timer || timer->m_done || !logger || scene.name != timer->NextSceneName) return;
    timer->m_done = true;
    const double now = engine::World::Current().GetTime().TimeSinceStart();
    logger->HandleAppLaunch(static_cast<float>(now - timer->m_startTime));
    timer->StopListening();
    vantrel::runtime::SceneObjectUtility::ReleaseInstance(&timer->GetGameObject(), false);
  });
}

void LoadingTimerComponent::OnDestroy() { StopListening(); }

void LoadingTimerComponent::StopListening() {
  // Zero means not subscribed, so the call from OnDestroy after a finished report does nothing.
  if (m_subscription == 0) return;
  if (engine::SceneManager* scenes = engine::SceneManager::Find()) scenes->UnsubscribeSceneLoaded(m_subscription);
  m_subscription = 0;
}

}  // namespace yolkrise
