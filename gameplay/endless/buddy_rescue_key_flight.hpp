#pragma once

#include <optional>

#include "core/runtime/event.hpp"
#include "core/runtime/game_component.hpp"
#include "core/runtime/vantrel_behaviour.hpp"
#include "engine/math/vec.hpp"
#include "engine/object/game_object.hpp"
#include "engine/object/ref.hpp"
#include "engine/routine/routine.hpp"
#include "engine/statics/static_slot.hpp"
#include "gameplay/facades/challenge_goal_messages.hpp"
#include "gameplay/pooling/pool_manager_component.hpp"
#include "gameplay/pooling/poolable_object.hpp"

namespace engine {
class Transform;
}

namespace yolkrise {

class AnimatedPoolableController;

/// Where a flying key heads for this frame: a display element's place on the screen as a
/// point of the display camera's world (none without that camera), else the object's position.
std::optional<engine::Vec3> BuddyRescueKeyFlightTarget(const engine::GameObject& target);

/// The heads-up display's key icon that flying keys head for: it registers itself while it
/// is enabled, and bounces when a key arrives.
class BuddyRescueDestinationKeyController : public vantrel::runtime::VantrelBehaviour {
  ENGINE_COMPONENT("BuddyRescueDestinationKeyController")
 public:
  static constexpr float kBounceScale = 1.25f;
  static constexpr float kBounceSeconds = 0.25f;

  void AnimateKeyBounce();
  /// Scale up, hold, scale back (each a quarter of a second).
  engine::Routine KeyBounce();

  template <class V>
  friend void Fields(V& /*v*/, BuddyRescueDestinationKeyController& /*c*/) {}

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

/// A pooled flying key: heads for its target's position at its speed and, once within its
/// arrival distance, tells its listeners and goes back to its pool.
class AnimatedPoolableController : public vantrel::runtime::VantrelBehaviour {
  ENGINE_COMPONENT("AnimatedPoolableController")
 public:
  using FinishedHandler = vantrel::runtime::Event<AnimatedPoolableController&>;

  /// Heads for the target, a handle followed every frame: a target gone or hidden mid-flight
  /// ends the flight.
  void Animate(engine::Transform* target);
  bool IsAnimating() const { return m_animating; }
  FinishedHandler HandleAnimationFinished;

  template <class V>
  friend void Fields(V& v, AnimatedPoolableController& c) {
    v("_Poolable", c.m_poolable);
    v("Speed", c.m_speed);
    v("AcceptedDistance", c.m_acceptedDistance);
  }

 protected:
  void Update() override;

 private:
  void Finish(bool arrived);

  engine::Ref<PoolableObject> m_poolable;
  float m_speed = 30.0f;
  float m_acceptedDistance = 0.1f;
  engine::Ref<engine::GameObject> m_target;
  bool m_animating = false;
};

/// Sends a key flying from where it was collected to the heads-up display's key icon, in any
/// game; the arrival chimes and bounces the icon.
class AnimatedBuddyRescueKeyManagerComponent : public vantrel::runtime::VantrelBehaviour,
                                               public vantrel::runtime::IGameComponent {
  ENGINE_COMPONENT("AnimatedBuddyRescueKeyManagerComponent")
 public:
  static constexpr const char* kArrivalSound = "SFX_InGame_Coin";
  static constexpr float kArrivalVolume = 0.35f;

  engine::Routine InitialiseComponent() override;
  static BuddyRescueDestinationKeyController* DestinationKeyController() { return s_destination.Get().Get(); }
  static void SetDestinationKeyController(BuddyRescueDestinationKeyController* key) {
    s_destination = engine::Ref<BuddyRescueDestinationKeyController>(key);
  }

  template <class V>
  friend void Fields(V& v, AnimatedBuddyRescueKeyManagerComponent& c) {
    v("Pool", c.m_pool);
  }

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  using KeyCollected = vantrel::observing::Observer<BuddyRescueKeyCollectedMessage>;
  void HandleKeyCollected(const BuddyRescueKeyCollectedMessage& message);
  void HandleKeyAnimationFinished(AnimatedPoolableController& key);

  engine::Ref<PoolManagerComponent> m_pool;
  bool m_filled = false;
  static inline engine::StaticSlot<engine::Ref<BuddyRescueDestinationKeyController>> s_destination;
};

}  // namespace yolkrise
