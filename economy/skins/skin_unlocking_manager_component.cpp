/*
 * Connects the skin unlock feeds to the running game. The tracker registration lasts from Awake to
 * OnDestroy, while the key, start-up and scene-load subscriptions last only while the component is
 * enabled. The start-up notification initialises the feeds; a game scene loaded before that
 * reaches them but counts no day.
 */
#include "economy/skins/skin_unlocking_manager_component.hpp"

#include "core/facades/live_event_mission_service.hpp"
#include "core/runtime/game_manager_facade.hpp"
#include "gameplay/game_state/game_state_utility.hpp"
#include "engine/scene/scene_manager.hpp"

namespace yolkrise {

namespace {
using CompleteHandler = vantrel::runtime::GameManagerFacade::Handler;
using KeyCollected = vantrel::observing::Observer<BuddyRescueKeyCollectedMessage>;
}  // namespace

void SkinUnlockingManagerComponent::Awake() { SkinUnlockProgressTracker::Register(&m_feeds); }

void SkinUnlockingManagerComponent::OnEnable() {
  BuddyRescueKeyCollectedMessage::AddObserver(KeyCollected::Bind<&SkinUnlockingManagerComponent::HandleKeyCollected>(this));
  vantrel::runtime::GameManagerFacade::InitialisationComplete::Add(
      CompleteHandler::Bind<&SkinUnlockingManagerComponent::HandleInitialisationComplete>(this));
  // Zero means not subscribed, which prevents a second subscription. Without a scene manager the
  // value stays zero and OnDisable has nothing to undo.
  if (engine::SceneManager* scenes = engine::SceneManager::Find(); scenes && m_sceneLoadedSubscription == 0) {
    // The callback holds a reference that it resolves on each load, so a load reported after this
    // component is gone does nothing.
    engine::Ref<SkinUnlockingManagerComponent> self(this);
    m_sceneLoadedSubscription = scenes->SubscribeSceneLoaded([self](const engine::SceneInfo& scene, engine::LoadSceneMode) {
      if (SkinUnlockingManagerComponent* manager = self.Get(); manager && scene.name == kGameSceneName)
        manager->m_feeds.PlayTotalDays();
    });
  }
}

void SkinUnlockingManagerComponent::OnDisable() {
  BuddyRescueKeyCollectedMessage::RemoveObserver(KeyCollected::Bind<&SkinUnlockingManagerComponent::HandleKeyCollected>(this));
  vantrel::runtime::GameManagerFacade::InitialisationComplete::Remove(
      CompleteHandler::Bind<&SkinUnlockingManagerComponent::HandleInitialisationComplete>(this));
  if (m_sceneLoadedSubscription == 0) return;
  if (engine::SceneManager* scenes = engine::SceneManager::Find()) scenes->UnsubscribeSceneLoaded(m_sceneLoadedSubscription);
  // Reset even when the scene manager no longer exists, so the next OnEnable can subscribe again.
  m_sceneLoadedSubscription = 0;
}

void SkinUnlockingManagerComponent::OnDestroy() {
  m_feeds.Deinit();
  // The tracker was given the address of a member, so it has to let go before this component's
  // memory does.
  SkinUnlockProgressTracker::Unregister(&m_feeds);
}

void SkinUnlockingManagerComponent::HandleKeyCollected(const BuddyRescueKeyCollectedMessage& /*message*/) {
  // Keys collected in other game types feed neither the skin rules nor the mission.
  if (GameStateUtility::Type != GameType::LiveEventChallenge) return;
  SkinUnlockProgressTracker::PlayerCollectedLiveEventBuddyRescueKey();
  LiveEventMissionService::OnPlayerCollectedLiveEventBuddyRescueKey();
}

void SkinUnlockingManagerComponent::HandleInitialisationComplete(vantrel::runtime::GameManagerComponent&) {
  m_feeds.Init();
}

}  // namespace yolkrise
