#pragma once

#include <optional>
#include <string>

#include "engine/messaging/cloud_messaging_sdk.hpp"
#include "gameplay/facades/remote_notification_payload.hpp"

namespace engine {
class SceneManager;
}

namespace yolkrise {

/// Takes what cloud messaging hands over. A token is kept (`LanternhubDeviceToken`) and
/// registered with the backend at once. A push message marks the run as opened from a push
/// and becomes a `RemoteNotificationPayload`, the only form in which its data reaches the
/// game; it goes to the game flow when "GameScene" has loaded once, else it waits for that
/// first load (a later message replaces a waiting one). Main thread.
class PushMessageReceiver {
 public:
  static constexpr const char* kGameScene = "GameScene";

  /// Listens to the scene loads of `scenes` (none: it never sees the game scene).
  explicit PushMessageReceiver(engine::SceneManager* scenes);
  ~PushMessageReceiver();
  PushMessageReceiver(const PushMessageReceiver&) = delete;
  PushMessageReceiver& operator=(const PushMessageReceiver&) = delete;

  void OnFirebaseTokenReceived(const std::string& token);
  void OnFirebaseNotificationReceived(const engine::messaging::CloudMessage& message);
  void OnSceneLoaded(const std::string& sceneName);

  const std::optional<RemoteNotificationPayload>& Pending() const { return m_pending; }
  bool HasSeenGameScene() const { return m_gameSceneSeen; }

 private:
  engine::SceneManager* m_scenes;
  int m_subscription = 0;
  std::optional<RemoteNotificationPayload> m_pending;
  bool m_gameSceneSeen = false;
};

}  // namespace yolkrise
