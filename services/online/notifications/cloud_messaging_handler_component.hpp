#pragma once

#include <memory>

#include "core/facades/cloud_messaging_enabler.hpp"
#include "core/runtime/game_component.hpp"
#include "core/runtime/vantrel_behaviour.hpp"
#include "engine/messaging/cloud_messaging_sdk.hpp"
#include "services/online/notifications/push_message_receiver.hpp"

namespace yolkrise {

/// Cloud messaging may start with analytics once the player has reached the level where the
/// game first asks about push notifications: the settings store's "YRCurrentClassicLevel"
/// (1 when unset) is at least 3.
class YRCloudMessagingEnabler final : public vantrel::analytics::ICloudMessagingEnabler {
 public:
  bool CanInitializeCloudMessaging() const override;
};

/// The game's side of cloud messaging, in the start scene: at start-up it registers the
/// gate above and makes the push receiver a listener of the SDK, whose token and messages
/// flow once the analytics layer has started it. Lives as long as the start scene's tree.
class CloudMessagingHandlerComponent : public vantrel::runtime::VantrelBehaviour, public vantrel::runtime::IGameComponent {
  ENGINE_COMPONENT("CloudMessagingHandlerComponent")
 public:
  engine::Routine InitialiseComponent() override;
  PushMessageReceiver* Receiver() { return m_receiver.get(); }

  template <class V>
  friend void Fields(V&, CloudMessagingHandlerComponent&) {}

 protected:
  void OnDestroy() override;

 private:
  YRCloudMessagingEnabler m_enabler;
  std::unique_ptr<PushMessageReceiver> m_receiver;
  engine::messaging::CloudMessagingSdk::ListenerId m_listener = 0;
};

}  // namespace yolkrise
