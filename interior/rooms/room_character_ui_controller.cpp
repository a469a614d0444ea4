/*
 * Runs the coin generator over a room's bird: a tap on the button pays coins and starts a
 * cooldown, and the bird jumps when coins are ready and idles while they are not. The cooldown's
 * events and each button setup lead to the same two timer methods, which keep the coin, the timer
 * and the animation in step. Update feeds the countdown text and turns touches into taps.
 */
#include "interior/rooms/room_character_ui_controller.hpp"

#include "core/facades/animated_coin_manager.hpp"
#include "core/facades/coin_utility.hpp"
#include "core/facades/house_progression_utility.hpp"
#include "core/facades/time_utility.hpp"
#include "core/persistence/save_file_accessor.hpp"
#include "economy/timed/cooldown_component.hpp"
#include "engine/input/input.hpp"
#include "engine/object/game_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/text_renderer.hpp"
#include "engine/ui/popup.hpp"
#include "gameplay/camera/render_camera_component.hpp"
#include "gameplay/flow/game_flow_manager.hpp"
#include "interior/rooms/room_character_controller.hpp"

namespace yolkrise {

namespace {
using TimerHandler = vantrel::runtime::Event<>::Handler;
}  // namespace

void RoomCharacterUIController::OnEnable() {
  if (CooldownComponent* cooldown = m_cooldown.Get()) {
    cooldown->TimerStarted().Add(TimerHandler::Bind<&RoomCharacterUIController::OnCoinGeneratorTimerStarted>(this));
    cooldown->TimerFinished().Add(TimerHandler::Bind<&RoomCharacterUIController::OnCoinGeneratorTimerFinished>(this));
  }
  // Timer events raised while this component was disabled were missed, so the state is read from
  // the cooldown itself.
  SetUpCoinGeneratorButton();
}

void RoomCharacterUIController::OnDisable() {
  if (CooldownComponent* cooldown = m_cooldown.Get()) {
    cooldown->TimerStarted().Remove(TimerHandler::Bind<&RoomCharacterUIController::OnCoinGeneratorTimerStarted>(this));
    cooldown->TimerFinished().Remove(TimerHandler::Bind<&RoomCharacterUIController::OnCoinGeneratorTimerFinished>(this));
  }
  // A press begun before disabling must not be completed by a release after enabling.
  m_pressOnButton = false;
}

// A cooldown on local time is available without a connection; one that is not needs server time.
// With no cooldown component the feature is off.
bool RoomCharacterUIController::IsFeatureAvailable() const {
  const CooldownComponent* cooldown = m_cooldown.Get();
  return cooldown && (cooldown->UsesLocalTime() || TimeUtility::IsServerTimeAvailable());
}

void RoomCharacterUIController::ShowReady(bool ready) {
  if (engine::SpriteRenderer* coin = m_coinImage.Get()) coin->GetGameObject().SetActive(ready);
  if (engine::GameObject* timer = m_timerObject.Get()) timer->SetActive(!ready);
}

// A missing cooldown takes the ready branch, but the button is then hidden because the feature is
// unavailable.
void RoomCharacterUIController::SetUpCoinGeneratorButton() {
  const CooldownComponent* cooldown = m_cooldown.Get();
  if (cooldown && cooldown->IsCooldownOngoing())
    OnCoinGeneratorTimerStarted();
  else
    OnCoinGeneratorTimerFinished();
  if (engine::SpriteRenderer* button = m_button.Get()) button->GetGameObject().SetActive(IsFeatureAvailable());
}

void RoomCharacterUIController::OnCoinGeneratorTimerStarted() {
  ShowReady(false);
  if (RoomCharacterController* character = m_character.Get()) character->ShowIdleAnimation();
}

void RoomCharacterUIController::OnCoinGeneratorTimerFinished() {
  ShowReady(true);
  if (RoomCharacterController* character = m_character.Get()) character->ShowJumpingAnimation();
}

void RoomCharacterUIController::OnCoinGeneratorButtonTapped() {
  CooldownComponent* cooldown = m_cooldown.Get();
  // Checked again at the tap, since the cooldown or the server time may have changed since the
  // button was last set up.
  if (!cooldown || cooldown->IsCooldownOngoing() || !IsFeatureAvailable()) return;
  RewardCoinGeneratorCoins();
}

void RoomCharacterUIController::RewardCoinGeneratorCoins() {
  const std::int32_t amount = HouseProgressionUtility::CoinsGenerated();
  // Leaves before the cooldown starts, so a tap that would pay nothing does not cost the player a
  // wait.
  if (amount <= 0) return;
  // Credited and saved before the cooldown starts: the flight and the count only show them.
  GameFlowManager::AddCoins(amount);
  SaveFileAccessor::SaveChanges();
  if (CooldownComponent* cooldown = m_cooldown.Get()) cooldown->StartCooldown();
  if (engine::GameObject* timer = m_timerObject.Get()) timer->SetActive(true);
  const engine::SpriteRenderer* button = m_button.Get();
  // The coins fly from the button, or from this object when there is no button.
  const engine::Vec3 from = button ? button->GetTransform().Position() : GetTransform().Position();
  const float duration = AnimatedCoinManager::AnimateMassCoinWithPosition(amount, from, 0.0f);
  // The flight's duration is passed on so that the count is animated over the same time.
  GameFlowManager::AnimateInteriorRoomCoins(amount, duration);
}

bool RoomCharacterUIController::IsTouchOnButton(engine::Vec2 screen) const {
  const engine::SpriteRenderer* button = m_button.Get();
  const engine::Camera* camera = RenderCameraComponent::MainCamera();
  if (!button || !camera || !button->GetGameObject().ActiveInHierarchy()) return false;
  const engine::Vec3 world = camera->ScreenToWorldPoint({screen.x, screen.y, 0.0f});
  engine::Bounds bounds = button->GetBounds();
  // Depth is flattened so that only x and y decide. A button at z 5 with a half-depth of 0.1 spans
  // 4.9 to 5.1 and would miss the touch point at z 0; moved to 0, it spans -0.1 to 0.1.
  bounds.center.z = 0.0f;
  return bounds.Contains({world.x, world.y, 0.0f});
}

void RoomCharacterUIController::Update() {
  // Comes before the touch and popup checks, which return early, so the countdown goes on while
  // nothing is touched or a popup is open.
  if (const CooldownComponent* cooldown = m_cooldown.Get(); cooldown && cooldown->IsCooldownOngoing())
    if (engine::TextRenderer* text = m_timerText.Get()) text->SetText(cooldown->GetCooldownTimerSeconds());
  const auto touches = engine::Input::Touches();
  if (touches.empty()) return;
  const engine::Touch& touch = touches.front();
  if (engine::ui::Popup::AnyOnScreenOrWaiting()) {
    // A popup cancels the press, so lifting the finger after it closes does not collect the coins.
    m_pressOnButton = false;
    return;
  }
  // A tap needs the first touch to begin and end on the button. Sliding off and releasing
  // elsewhere pays nothing, while sliding off and back still counts.
  if (touch.phase == engine::TouchPhase::Began) m_pressOnButton = IsTouchOnButton(touch.position);
  if (touch.phase == engine::TouchPhase::Ended && m_pressOnButton) {
    m_pressOnButton = false;
    if (IsTouchOnButton(touch.position)) OnCoinGeneratorButtonTapped();
  }
}

}  // namespace yolkrise
