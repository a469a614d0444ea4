#pragma once

#include "core/facades/cooldown_timer.hpp"
#include "core/runtime/vantrel_behaviour.hpp"
#include "economy/timed/cooldown_component.hpp"
#include "engine/object/ref.hpp"
#include "engine/ui/button.hpp"
#include "ui/components/base_text_component.hpp"

namespace yolkrise {

/// Binds a button and a timer text to a cooldown: while it runs the button is not
/// interactable and the text shows the time left. With `_ToggleCooldownStateManually` the
/// look changes only through `SetCooldownStateActive`.
class CooldownButton : public vantrel::runtime::VantrelBehaviour, public ICooldownButton {
  ENGINE_COMPONENT("CooldownButton")
 public:
  static constexpr std::string_view kTimerFormat = "<sprite=3> {0}";

  bool IsAvailable();
  /// The cooldown, or the one on this object (looked up once and kept).
  CooldownComponent* Cooldown();
  /// The button, or the one on this object (looked up once and kept).
  engine::ui::Button* Button();
  void StartCooldown() override;
  void SetCooldownStateActive(bool active) override;
  void EnableTimerResponse() override;
  void DisableTimerResponse() override;
  bool IsTimerRunning() const { return m_isTimerRunning; }

  template <class V>
  friend void Fields(V& v, CooldownButton& c) {
    v("_CooldownComponent", c.m_cooldownComponent);
    v("_Button", c.m_button);
    v("_TimerText", c.m_timerText);
    v("_ToggleCooldownStateManually", c.m_toggleCooldownStateManually);
  }

 protected:
  void OnEnable() override { EnableTimerResponse(); }
  void OnDisable() override { DisableTimerResponse(); }
  void OnDestroy() override { DisableTimerResponse(); }
  void Update() override;

 private:
  void SetCooldownLook(bool on);
  void HandleTimerStarted();
  void HandleTimerFinished();

  engine::Ref<CooldownComponent> m_cooldownComponent;
  engine::Ref<engine::ui::Button> m_button;
  engine::Ref<BaseTextComponent> m_timerText;
  bool m_toggleCooldownStateManually = false;
  bool m_isTimerRunning = false;
  bool m_isSubscribed = false;
  /// The cooldown the handlers were added to, so they come off the same one.
  engine::Ref<CooldownComponent> m_subscribedTo;
};

}  // namespace yolkrise
