#pragma once

#include <vector>

#include "core/runtime/vantrel_behaviour.hpp"
#include "engine/math/vec.hpp"
#include "engine/object/ref.hpp"
#include "engine/physics/collider2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/callback.hpp"
#include "gameplay/physics/yolky_physics_script.hpp"

namespace yolkrise {

/// An enemy standing in a level piece. It dies in a coloured burst that scores (and, when
/// rewarded, pays coins); a rewarded enemy merely touched by the bird falls off the screen.
class BaseEnemyController : public vantrel::runtime::VantrelBehaviour {
  ENGINE_COMPONENT("BaseEnemyController")

 public:
  bool IsRewardedEnemy() const { return m_isRewardedEnemy; }
  bool IsDead() const { return m_dead; }

  virtual void HandleEnemyDeath();
  /// Alive again: visible, with its collider.
  virtual void ResetEnemy();
  /// A rewarded, living enemy loses its collider and falls, still visible.
  virtual void HandleEnemyFallOffScreen();

  template <class V>
  friend void Fields(V& v, BaseEnemyController& c) {
    BaseFields(v, c);
  }
  /// The fields every kind of enemy shares, for the field tables of the kinds.
  template <class V>
  static void BaseFields(V& v, BaseEnemyController& c) {
    v("_SpriteRenderer", c.m_spriteRenderer);
    v("_Collider2D", c.m_collider);
    v("_IsRewardedEnemy", c.m_isRewardedEnemy);
    v("_DeathAnimationColor", c.m_deathAnimationColor);
    v("_Physics", c.m_physics);
    v("_OnFall", c.m_onFall);
  }

 protected:
  void Awake() override;
  void Start() final { OnFirstFrame(); }
  void Update() override { StopFallBelowCamera(); }
  /// Counts the enemy as encountered.
  virtual void OnFirstFrame();
  YolkyPhysicsScript* Physics() const { return m_physics.Get(); }
  engine::Collider2D* ContactCollider() const { return m_collider.Get(); }

 private:
  void StopFallBelowCamera();
  void PlayDestructionEffect();
  void SetAlive(bool alive);

  bool m_dead = false;
  engine::Ref<engine::SpriteRenderer> m_spriteRenderer;
  engine::Ref<engine::Collider2D> m_collider;
  bool m_isRewardedEnemy = false;
  engine::Color m_deathAnimationColor{0.0f, 0.0f, 0.0f, 1.0f};
  engine::Ref<YolkyPhysicsScript> m_physics;
  std::vector<engine::Callback<>> m_onFall;
};

}  // namespace yolkrise
