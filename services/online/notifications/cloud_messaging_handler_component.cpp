/*
 * Ties cloud messaging to the lifetime of this component. Start-up registers the level gate and
 * forwards the SDK's tokens and messages to the receiver; `OnDestroy` takes both back.
 */
#include "services/online/notifications/cloud_messaging_handler_component.hpp"

#include "core/settings/settings_store_utility.hpp"
#include "engine/scene/scene_manager.hpp"
#include "gameplay/flow/game_flow_manager.hpp"
#include "gameplay/levels/level_progression_service.hpp"

namespace yolkrise {

// An unset level counts as 1, so a new player stays below the gate.
bool YRCloudMessagingEnabler::CanInitializeCloudMessaging() const {
  return vantrel::SettingsStoreUtility::GetInt(LevelProgressionService::CURRENT_CLASSIC_LEVEL_KEY, 1) >=
         GameFlowManager::PUSH_NOTIF_POPUP_LEVEL_APPEARANCE;
}

engine::Routine CloudMessagingHandlerComponent::InitialiseComponent() {
  vantrel::analytics::CloudMessagingEnabler::Register(&m_enabler);
  m_receiver = std::make_unique<PushMessageReceiver>(engine::SceneManager::Find());
  // The listener's functions hold this plain pointer, so the receiver must exist before they are
  // added and outlive them.
  PushMessageReceiver* receiver = m_receiver.get();
  engine::messaging::CloudMessagingSdk& sdk = engine::messaging::CloudMessagingSdk::Shared();
  m_listener = sdk.AddListener({[receiver](const std::string& token) { receiver->OnFirebaseTokenReceived(token); },
                                [receiver](const engine::messaging::CloudMessage& message) {
                                  receiver->OnFirebaseNotificationReceived(message);
                                }});
  co_return;
}

void CloudMessagingHandlerComponent::OnDestroy() {
  vantrel::analytics::CloudMessagingEnabler::Register(nullptr);
  // The listener goes before the receiver it points to is destroyed. An id of 0 means none was
  // added.
  if (m_listener != 0) engine::messaging::CloudMessagingSdk::Shared().RemoveListener(m_listener);
  m_listener = 0;
  m_receiver.reset();
}

}  // namespace yolkrise
