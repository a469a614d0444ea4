/*
 * Passes push tokens and messages from the SDK on to the game. A message that arrives before the
 * game scene has loaded is held in `m_pending` and handled on that load; afterwards messages are
 * handled at once.
 */
#include "services/online/notifications/push_message_receiver.hpp"

#include "core/facades/lanternhub_service.hpp"
#include "core/logging/log_utility.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/text/secret_tail.hpp"
#include "gameplay/flow/game_flow_manager.hpp"
#include "services/monetisation/analytics/log_manager_component.hpp"
#include "services/online/backend/lanternhub_api_manager_component.hpp"

namespace yolkrise {

using vantrel::runtime::LogUtility;

// With no scene manager there is no subscription, so the game scene is never noticed and messages
// stay pending.
PushMessageReceiver::PushMessageReceiver(engine::SceneManager* scenes) : m_scenes(scenes) {
  if (!m_scenes) return;
  m_subscription = m_scenes->SubscribeSceneLoaded(
      [this](const engine::SceneInfo& scene, engine::LoadSceneMode) { OnSceneLoaded(scene.name); });
}

PushMessageReceiver::~PushMessageReceiver() {
  // The subscribed function captures `this`, so it must not outlive the receiver.
  if (m_scenes && m_subscription != 0) m_scenes->UnsubscribeSceneLoaded(m_subscription);
}

void PushMessageReceiver::OnFirebaseTokenReceived(const std::string& token) {
  // Stored first, so that the registration sends the new token.
  LanternhubDeviceToken::Set(token);
  vantrel::online::LanternhubService::RegisterDeviceToken();
  LogUtility::Verbose("Firebase - Received Registration Token: {0}", engine::SecretTail(token));
}

void PushMessageReceiver::OnFirebaseNotificationReceived(const engine::messaging::CloudMessage& message) {
  LogUtility::Verbose("Firebase - Received a new message from: {0}", message.from);
  LogManagerComponent::DidTapPushNotification = true;
  // Only one message is held: a second one before the game scene loads replaces the first.
  m_pending = RemoteNotificationPayload::FromData(message.data);
  if (!m_gameSceneSeen) return;
  // Copied and cleared before the handler runs, so the same message is not handled again.
  const RemoteNotificationPayload payload = *m_pending;
  m_pending.reset();
  GameFlowManager::HandleNotificationData(payload);
}

void PushMessageReceiver::OnSceneLoaded(const std::string& sceneName) {
  // Only the first load of the game scene matters; later loads find nothing waiting.
  if (sceneName != kGameScene || m_gameSceneSeen) return;
  m_gameSceneSeen = true;
  if (!m_pending) return;
  const RemoteNotificationPayload payload = *m_pending;
  m_pending.reset();
  GameFlowManager::HandleNotificationData(payload);
}

}  // namespace yolkrise
