#pragma once
#include "economy/timed/cooldown_component.hpp"
#include "engine/object/game_object.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/text_renderer.hpp"

#include <cstdint>

#include "core/runtime/vantrel_behaviour.hpp"
#include "engine/object/ref.hpp"

namespace yolkrise {

class RoomCharacterController;


/// The room's coin generator over the bird: while coins are ready the bird jumps and a coin
/// shows; a tap on it pays the house tier's coins and starts the cooldown, whose time then
/// shows while the bird idles. It stands in the room, so it takes its taps itself: a touch
/// that begins and ends on its coin, while no popup is up.
class RoomCharacterUIController : public vantrel::runtime::VantrelBehaviour {
  ENGINE_COMPONENT("RoomCharacterUIController")
 public:
  void SetUpCoinGeneratorButton();
  void OnCoinGeneratorTimerStarted();
  void OnCoinGeneratorTimerFinished();
  /// Collects when the cooldown is not running and its clock is there; a tier that pays
  /// nothing (none configured, or 0) makes the tap do nothing.
  void OnCoinGeneratorButtonTapped();
  void RewardCoinGeneratorCoins();
  bool IsFeatureAvailable() const;
  CooldownComponent* Cooldown() const { return m_cooldown.Get(); }

  template <class V>
  friend void Fields(V& v, RoomCharacterUIController& c) {
    v("_RoomCharacterController", c.m_character);
    v("_CoinGenerationImage", c.m_coinImage);
    v("_CoinGeneratorButton", c.m_button);
    v("_CoinGeneratorCooldown", c.m_cooldown);
    v("_CoinGeneratorTimerObject", c.m_timerObject);
    v("_CoinGeneratorTimerText", c.m_timerText);
  }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void ShowReady(bool ready);
  bool IsTouchOnButton(engine::Vec2 screen) const;

  engine::Ref<RoomCharacterController> m_character;
  engine::Ref<engine::SpriteRenderer> m_coinImage;
  engine::Ref<engine::SpriteRenderer> m_button;  // the tap area
  engine::Ref<CooldownComponent> m_cooldown;
  engine::Ref<engine::GameObject> m_timerObject;
  engine::Ref<engine::TextRenderer> m_timerText;
  bool m_pressOnButton = false;
};

}  // namespace yolkrise
