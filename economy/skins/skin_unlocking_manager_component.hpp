#pragma once

#include "core/startup/game_manager_component.hpp"
#include "core/runtime/vantrel_behaviour.hpp"
#include "economy/skins/skin_unlock_progress_feeds.hpp"
#include "gameplay/facades/challenge_goal_messages.hpp"

namespace yolkrise {

/// Drives the skin-unlock progress feeds in the game manager's scene: registers them as the
/// tracker, starts them when the game manager's start-up is complete and counts a day
/// played whenever "GameScene" loads. A rescue key collected in a live-event challenge feeds
/// the event's key skin rules and its key mission.
class SkinUnlockingManagerComponent : public vantrel::runtime::VantrelBehaviour {
  ENGINE_COMPONENT("SkinUnlockingManagerComponent")
 public:
  static constexpr const char* kGameSceneName = "GameScene";

  SkinUnlockProgressFeeds& Feeds() { return m_feeds; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void HandleInitialisationComplete(vantrel::runtime::GameManagerComponent& manager);
  void HandleKeyCollected(const BuddyRescueKeyCollectedMessage& message);

  SkinUnlockProgressFeeds m_feeds;
  int m_sceneLoadedSubscription = 0;
};

}  // namespace yolkrise
