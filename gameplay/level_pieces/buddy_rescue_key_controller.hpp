#pragma once

#include "core/runtime/vantrel_behaviour.hpp"
#include "gameplay/facades/challenge_goal_messages.hpp"

namespace yolkrise {

/// A rescue key in a level piece. Whether it is there is drawn anew each time the piece is
/// used, and only games that count keys show it; the bird collects it once by touching it,
/// which counts it for the run and announces it with where it stood. Once the run's key
/// requirement is met every key goes.
class BuddyRescueKeyController : public vantrel::runtime::VantrelBehaviour {
  ENGINE_COMPONENT("BuddyRescueKeyController")
 public:
  /// The draw or the game type leaves the key out; the draw is made on every call.
  static bool ShouldDisableKey();
  /// A uniform draw in [0, 100] at or above the configured key probability.
  static bool ShouldDisableKeyBasedOnRNG();
  /// Normal and mini-game levels show no keys; a live-event challenge only for its key mission.
  static bool ShouldDisableKeyForGameType();
  /// Shown again and collectable.
  void ReactivateKey();
  bool IsCollected() const { return m_collected; }

  template <class V>
  friend void Fields(V& /*v*/, BuddyRescueKeyController& /*c*/) {}

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;

 private:
  using RequirementMet = vantrel::observing::Observer<BuddyRescueKeyRequirementMetEvent>;
  void HandleRequirementMet(const BuddyRescueKeyRequirementMetEvent& message);

  bool m_collected = false;
};

}  // namespace yolkrise
