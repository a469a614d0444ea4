#pragma once

#include "core/facades/querymate_plugin.hpp"
#include "core/facades/support_mail.hpp"
#include "core/runtime/game_component.hpp"
#include "core/runtime/vantrel_behaviour.hpp"

namespace vantrel::querymate {

/// Starts the support chat at start-up with the player's name of that moment, and reopens
/// it when the player comes back to the game by tapping a support-chat notification. It is
/// the game's customer support behind `QuerymatePlugin` (the chat) and `SupportMail` (the
/// pre-filled support e-mail).
class QuerymateManagerComponent : public runtime::VantrelBehaviour,
                                  public runtime::IGameComponent,
                                  public yolkrise::ISupportChat,
                                  public yolkrise::ISupportMail {
  ENGINE_COMPONENT("QuerymateManagerComponent")
 public:
  engine::Routine InitialiseComponent() override;

  bool IsTapRemoteNotification() const override;
  void OpenQuerymate() override;
  void ShowEmail() override;

  template <class V>
  friend void Fields(V&, QuerymateManagerComponent&) {}

 protected:
  void Awake() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;
};

}  // namespace vantrel::querymate
