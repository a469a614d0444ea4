#pragma once

#include <map>
#include <memory>
#include <string>

#include "core/features/feature.hpp"
#include "core/game_events/game_event.hpp"
#include "engine/scene/asset_ref.hpp"
#include "engine/statics/static_slot.hpp"

namespace vantrel {

/// Switches the phone's display of remote notifications while the game is open.
class RemoteNotificationHandler {
 public:
  virtual ~RemoteNotificationHandler() = default;
  virtual void RegisterForNotification() = 0;
  virtual void UnregisterNotification() = 0;
};

/// Through the native feature "in_app_notification" (`NativeFeatureToggle`; each switch takes
/// effect at the end of the frame). Neither reports a result.
class InAppNotificationHandler final : public RemoteNotificationHandler {
 public:
  static constexpr const char* kNativeFeature = "in_app_notification";
  void RegisterForNotification() override;
  void UnregisterNotification() override;
};

/// The one remote-notification handler, an `InAppNotificationHandler` made on first use.
class RemoteNotificationRegistrar {
 public:
  static RemoteNotificationHandler& Handler();
  static void RegisterForRemoteNotification() { Handler().RegisterForNotification(); }
  static void UnregisterRemoteNotification() { Handler().UnregisterNotification(); }

 private:
  static inline engine::StaticSlot<std::shared_ptr<RemoteNotificationHandler>> s_handler;
};

/// The maker's remote-notification feature. Starting it starts nothing: the game switches the
/// in-app display on or off through it, and a message's dictionary can be raised as
/// `OnRemoteNotificationReceived` (the JSON object of its texts). Push messages themselves
/// reach the game through cloud messaging and `PushMessageReceiver`.
class RemoteNotificationFeature final : public features::Feature {
 public:
  RemoteNotificationFeature() { SetIsEnabled(true); }
  features::IFeature* Init(features::IContext& context) override;
  bool IsInitialized() const { return m_initialized; }
  void RegisterForRemoteNotification() { RemoteNotificationRegistrar::RegisterForRemoteNotification(); }
  void UnregisterRemoteNotificaton() { RemoteNotificationRegistrar::UnregisterRemoteNotification(); }
  void OnResume() {}
  void CheckForRemoteNotifications() {}
  void RaiseRemoteNotificationReceived(const std::map<std::string, std::string>& message);

  engine::AssetRef<runtime::GameEvent> OnRemoteNotificationReceived;

  template <class V>
  friend void Fields(V& v, RemoteNotificationFeature& f) {
    ConfigAssetFields(v, f);
    v("OnRemoteNotificationReceived", f.OnRemoteNotificationReceived);
  }

 private:
  bool m_initialized = false;
};

}  // namespace vantrel
