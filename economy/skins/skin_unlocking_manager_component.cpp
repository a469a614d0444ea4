#include "economy/skins/skin_unlocking_manager_component.hpp"

#include "core/runtime/game_manager_facade.hpp"
#include "engine/scene/scene_manager.hpp"

namespace yolkrise {

namespace {
using CompleteHandler = vantrel::runtime::GameManagerFacade::Handler;
}  // namespace

void SkinUnlockingManagerComponent::Awake() { SkinUnlockProgressTracker::Register(&m_feeds); }

void SkinUnlockingManagerComponent::OnEnable() {
  vantrel::runtime::GameManagerFacade::InitialisationComplete::Add(
      CompleteHandler::Bind<&SkinUnlockingManagerComponent::HandleInitialisationComplete>(this));
  if (engine::SceneManager* scenes = engine::SceneManager::Find(); scenes && m_sceneLoadedSubscription == 0) {
    engine::Ref<SkinUnlockingManagerComponent> self(this);
    m_sceneLoadedSubscription = scenes->SubscribeSceneLoaded([self](const engine::SceneInfo& scene, engine::LoadSceneMode) {
      if (SkinUnlockingManagerComponent* manager = self.Get(); manager && scene.name == kGameSceneName)
        manager->m_feeds.PlayTotalDays();
    });
  }
}

void SkinUnlockingManagerComponent::OnDisable() {
  vantrel::runtime::GameManagerFacade::InitialisationComplete::Remove(
      CompleteHandler::Bind<&SkinUnlockingManagerComponent::HandleInitialisationComplete>(this));
  if (m_sceneLoadedSubscription == 0) return;
  if (engine::SceneManager* scenes = engine::SceneManager::Find()) scenes->UnsubscribeSceneLoaded(m_sceneLoadedSubscription);
  m_sceneLoadedSubscription = 0;
}

void SkinUnlockingManagerComponent::OnDestroy() {
  m_feeds.Deinit();
  SkinUnlockProgressTracker::Unregister(&m_feeds);
}

void SkinUnlockingManagerComponent::HandleInitialisationComplete(vantrel::runtime::GameManagerComponent&) {
  m_feeds.Init();
}

}  // namespace yolkrise
