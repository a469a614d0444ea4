/*
 * Turns a key-collected message into a flight across the display camera's world.
 * HandleKeyCollected takes a key from the pool and starts it towards the registered icon; the
 * key's Update then moves it frame by frame until Finish ends the flight. On arrival the manager
 * plays the sound, unsubscribes from the key and bounces the icon, and only then is the key's
 * removal event raised. The icon is shared through a static slot, so a message that comes while
 * none is registered starts no flight.
 */
#include "gameplay/endless/buddy_rescue_key_flight.hpp"

#include <cmath>

#include "core/facades/sound_service.hpp"
#include "core/utility/tween_animation_utility.hpp"
#include "engine/object/transform.hpp"
#include "engine/render/camera.hpp"
#include "engine/loop/world.hpp"
#include "engine/time/time.hpp"
#include "engine/ui/rect_transform.hpp"
#include "gameplay/camera/render_camera_component.hpp"

namespace yolkrise {

namespace {
using FinishedHandler = AnimatedPoolableController::FinishedHandler;
}  // namespace

std::optional<engine::Vec3> BuddyRescueKeyFlightTarget(const engine::GameObject& target) {
  const engine::ui::RectTransform* rect = target.GetComponent<engine::ui::RectTransform>();
  if (!rect) return target.GetTransform().Position();
  // A display element lies on the screen, not in the world: the keys fly in the display
  // camera's world, where that screen point moves with the camera.
  const engine::Camera* ui = RenderCameraComponent::UiCamera();
  if (!ui) return std::nullopt;
  const engine::Vec2 screen = rect->PivotOnScreen();
  return ui->ScreenToWorldPoint({screen.x, screen.y, 0.0f});
}

void BuddyRescueDestinationKeyController::OnEnable() { AnimatedBuddyRescueKeyManagerComponent::SetDestinationKeyController(this); }

void BuddyRescueDestinationKeyController::OnDisable() {
  // Only the icon that holds the slot clears it: if another one was enabled in the meantime and
  // took the slot, this late disable must not unregister it.
  if (AnimatedBuddyRescueKeyManagerComponent::DestinationKeyController() == this)
    AnimatedBuddyRescueKeyManagerComponent::SetDestinationKeyController(nullptr);
  // A bounce cut short (the display hidden at a death) must not leave the icon enlarged.
  GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
}

void BuddyRescueDestinationKeyController::AnimateKeyBounce() { StartRoutine(KeyBounce()); }

engine::Routine BuddyRescueDestinationKeyController::KeyBounce() {
  engine::Transform* icon = &GetTransform();
  vantrel::runtime::TweenAnimationUtility::AnimateScale(icon, kBounceScale, kBounceSeconds, engine::Ease::InOutSine, 0, engine::LoopType::Restart);
  // The tween is started, not awaited, so this first wait covers the growth and the second one is
  // the hold: full size at 0.25 s, held until 0.5 s, back to normal at 0.75 s.
  co_await engine::WaitForSeconds{kBounceSeconds};
  co_await engine::WaitForSeconds{kBounceSeconds};
  vantrel::runtime::TweenAnimationUtility::AnimateScale(icon, 1.0f, kBounceSeconds, engine::Ease::InOutSine, 0, engine::LoopType::Restart);
}

void AnimatedPoolableController::Animate(engine::Transform* target) {
  if (!target) return;
  m_target = engine::Ref<engine::GameObject>(&target->GetGameObject());
  m_animating = true;
}

void AnimatedPoolableController::Update() {
  if (!m_animating) return;
  const engine::GameObject* target = m_target.Get();
  const std::optional<engine::Vec3> point =
      target && target->ActiveInHierarchy() ? BuddyRescueKeyFlightTarget(*target) : std::nullopt;
  if (!point) {
    // The icon went or was hidden mid-flight (the display hides when the bird dies): the key
    // has nowhere to go and goes back to its pool.
    Finish(false);
    return;
  }
  const engine::Vec3 to = *point;
  const engine::Vec3 at = GetTransform().Position();
  const float dx = to.x - at.x;
  const float dy = to.y - at.y;
  const float distance = std::sqrt(dx * dx + dy * dy);
  // Besides ending the flight, this keeps a distance of zero out of the divisions below, as long
  // as m_acceptedDistance is above zero.
  if (distance < m_acceptedDistance) {
    Finish(true);
    return;
  }
  // Capped at the distance left, so a fast key or a long frame cannot overshoot and swing back. At
  // speed 30 a frame of 0.02 s allows 0.6; with 0.4 left the key moves 0.4, lands on the target
  // and finishes in the next Update.
  const float step = std::fmin(m_speed * static_cast<float>(GetGameObject().GetWorld().GetTime().DeltaTime()), distance);
  GetTransform().SetPosition({at.x + dx / distance * step, at.y + dy / distance * step, 0.0f});
}

void AnimatedPoolableController::Finish(bool arrived) {
  // The flight's state is cleared before the events are raised, so that a key sent off again from
  // within one of them does not have its new flight wiped by this call.
  m_animating = false;
  m_target = {};
  if (arrived) HandleAnimationFinished.Raise(*this);
  if (PoolableObject* poolable = m_poolable.Get()) poolable->PooledObjectRemove.Raise();
}

engine::Routine AnimatedBuddyRescueKeyManagerComponent::InitialiseComponent() {
  // Reached from both the start-up's initialisation and Start; m_filled keeps the second run from
  // filling the pool again. It stays false while there is no pool, so a later run can still fill
  // one.
  if (PoolManagerComponent* pool = m_pool.Get(); pool && !m_filled) {
    pool->FillInitialPool();
    m_filled = true;
  }
  co_return;
}

void AnimatedBuddyRescueKeyManagerComponent::Start() {
  // A scene component may come after the start-up's initialisation: its pool fills here then.
  StartRoutine(InitialiseComponent());
}

void AnimatedBuddyRescueKeyManagerComponent::OnEnable() {
  BuddyRescueKeyCollectedMessage::AddObserver(KeyCollected::Bind<&AnimatedBuddyRescueKeyManagerComponent::HandleKeyCollected>(this));
}

void AnimatedBuddyRescueKeyManagerComponent::OnDisable() {
  BuddyRescueKeyCollectedMessage::RemoveObserver(KeyCollected::Bind<&AnimatedBuddyRescueKeyManagerComponent::HandleKeyCollected>(this));
}

void AnimatedBuddyRescueKeyManagerComponent::HandleKeyCollected(const BuddyRescueKeyCollectedMessage& message) {
  BuddyRescueDestinationKeyController* destination = DestinationKeyController();
  engine::Camera* main = RenderCameraComponent::MainCamera();
  engine::Camera* ui = RenderCameraComponent::UiCamera();
  PoolManagerComponent* pool = m_pool.Get();
  // Checked before anything is taken from the pool, so no key is handed out without an icon to fly
  // to.
  if (!destination || !main || !ui || !pool) return;
  // The two cameras share the screen but not their world positions: the main camera gives the
  // screen point of the collection, and the display camera turns that into a point of its own
  // world, so the key appears where it was collected.
  const engine::Vec3 screen = main->WorldToScreenPoint({message.PositionX, message.PositionY, 0.0f});
  const engine::Vec3 world = ui->ScreenToWorldPoint({screen.x, screen.y, 0.0f});
  PoolableObject* object = pool->GetPoolableObject(world.x, world.y);
  AnimatedPoolableController* key = object ? object->GetGameObject().GetComponent<AnimatedPoolableController>() : nullptr;
  if (!key) return;
  key->GetTransform().SetPosition({world.x, world.y, 0.0f});
  key->HandleAnimationFinished.Add(
      FinishedHandler::Handler::Bind<&AnimatedBuddyRescueKeyManagerComponent::HandleKeyAnimationFinished>(this));
  key->Animate(&destination->GetTransform());
}

void AnimatedBuddyRescueKeyManagerComponent::HandleKeyAnimationFinished(AnimatedPoolableController& key) {
  SoundService::PlaySFX(kArrivalSound, kArrivalVolume);
  key.HandleAnimationFinished.Remove(
      FinishedHandler::Handler::Bind<&AnimatedBuddyRescueKeyManagerComponent::HandleKeyAnimationFinished>(this));
  if (BuddyRescueDestinationKeyController* destination = DestinationKeyController()) destination->AnimateKeyBounce();
}

}  // namespace yolkrise
