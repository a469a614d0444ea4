#pragma once

#include "core/runtime/vantrel_behaviour.hpp"
#include "engine/animation/animator.hpp"
#include "engine/object/ref.hpp"
#include "gameplay/ghosts/death_effect_animation_handler.hpp"

namespace yolkrise {

/// Turns the bird's events into the switches of the animation controller on its skin.
/// Every operation does nothing until a skin with an animator has loaded.
class PlayerAnimationHandler : public vantrel::runtime::VantrelBehaviour {
  ENGINE_COMPONENT("PlayerAnimationHandler")
 public:
  /// The loaded skin object's animator becomes the handler's.
  void OnPlayerSkinLoaded(engine::GameObject* skin);
  engine::Animator* SkinAnimator() const { return m_animator.Get(); }

  void ResetToIdle();
  /// The dead pose, and the death effect where the skin is when the quality settings show it.
  void ShowDeathAnimation();
  /// Fires only when the configuration and the quality settings both allow the flip.
  void ShowStartFlipAnimation();
  void ShowPerfectLandingAnimation() { SetBool(kIsInPerfectLanding, true); }
  void ExitPerfectLandingAnimation() { SetBool(kIsInPerfectLanding, false); }
  void ShowEnterTightSpaceAnimation() { SetBool(kIsInTightSpace, true); }
  void ExitTightSpaceAnimation() { SetBool(kIsInTightSpace, false); }
  void ShowVictoryAnimation() { SetBool(kIsVictory, true); }
  void StopVictoryAnimation() { SetBool(kIsVictory, false); }

  static constexpr const char* kIsDeadName = "IsDead";
  static constexpr const char* kHasStartedName = "HasStarted";
  static constexpr const char* kIsInPerfectLandingName = "IsInPerfectLanding";
  static constexpr const char* kIsInTightSpaceName = "IsInTightSpace";
  static constexpr const char* kIsVictoryName = "IsVictory";

  template <class V>
  friend void Fields(V& v, PlayerAnimationHandler& h) {
    v("DeathAnimationHandler", h.m_deathAnimationHandler);
  }

 private:
  static inline const int kIsDead = engine::Animator::StringToHash(kIsDeadName);
  static inline const int kHasStarted = engine::Animator::StringToHash(kHasStartedName);
  static inline const int kIsInPerfectLanding = engine::Animator::StringToHash(kIsInPerfectLandingName);
  static inline const int kIsInTightSpace = engine::Animator::StringToHash(kIsInTightSpaceName);
  static inline const int kIsVictory = engine::Animator::StringToHash(kIsVictoryName);

  void SetBool(int id, bool value) {
    if (engine::Animator* animator = m_animator.Get()) animator->SetBool(id, value);
  }

  engine::Ref<DeathEffectAnimationHandler> m_deathAnimationHandler;
  engine::Ref<engine::Animator> m_animator;
};

}  // namespace yolkrise
