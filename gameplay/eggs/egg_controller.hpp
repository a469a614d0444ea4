#pragma once

#include "core/config/game_float_variable.hpp"
#include "core/effects/particles_component.hpp"
#include "core/runtime/event.hpp"
#include "core/runtime/vantrel_behaviour.hpp"
#include "core/skins/skinnable_display_component.hpp"
#include "engine/object/ref.hpp"
#include "engine/physics/collider2d.hpp"
#include "engine/assets/asset_reference.hpp"
#include "engine/scene/asset_ref.hpp"
#include "gameplay/physics/yolky_physics_script.hpp"
#include "gameplay/pooling/poolable_object.hpp"
#include "gameplay/pooling/pooled_object.hpp"
#include "gameplay/reset/reset_interfaces.hpp"

namespace yolkrise {

class EggDisplayController;

/// An egg the bird lays beneath itself: its movement, weight, skin, destruction and
/// removal. Eggs come from the egg pools and go back to them; the bird keeps the ones in
/// its stack and drops them when an egg announces its removal (`WillRemoveEgg`).
class EggController : public vantrel::runtime::VantrelBehaviour,
                      public IPooledObject,
                      public IResetAfterSceneReload,
                      public IResetAfterRevive {
  ENGINE_COMPONENT("EggController")
 public:
  static constexpr float kOffScreenMargin = 1.0f;
  static constexpr engine::Vec3 kParkingPosition{-100.0f, -152.0f, 0.0f};

  using WillRemoveEggHandler = vantrel::runtime::Delegate<void(EggController&)>;

  // Scene data.
  engine::Ref<PoolableObject> Poolable;
  engine::Ref<ParticlesComponent> SmokeTrail;
  engine::Ref<vantrel::runtime::SkinnableDisplayComponent> SkinnableDisplay;
  engine::Ref<YolkyPhysicsScript> Physics;
  engine::Ref<engine::Collider2D> EggCollider2D;
  engine::AssetRef<FloatVariable> GravityModifier;
  engine::AssetRef<FloatVariable> HorizontalSpeed;

  /// Raised just before the egg goes back to its pool.
  vantrel::runtime::Event<EggController&>& WillRemoveEgg() { return m_willRemoveEgg; }

  /// Handed out by its pool: falls loose, loads its skin.
  void OnObjectSpawn() override;
  /// Ignored while the egg's movement is locked (it hit a wall, died with the bird or broke).
  void UpdateHorizontalMovementAccel(float speed);
  void ToggleHorizontalMovement(bool on);
  /// A wall on the egg's side: it stops for good (until it is handed out again).
  void HandleTerrainSideCollision();
  /// Breaks the egg (with its break effect); once its skin has loaded, when it is loading.
  void HandleEggDestroy() { HandleEggDestroy(true); }
  void HandleEggDestroy(bool explode);
  void HandleEggFever() { HandleEggDestroy(true); }
  /// Sends the egg back to its pool, once per hand-out.
  void RemoveEgg();
  /// The look to load at the next hand-out.
  void SetSkin(engine::AssetReference asset);
  const engine::AssetReference& Skin() const { return m_skinAsset; }
  /// After the level end the eggs fall through everything.
  void SetWinFalling(bool falling);
  void LooseFromStack();
  void GlueToStack();
  void PlaySmokeTrail();
  void StopSmokeTrail();
  /// The pool's activation signals (custom activation keeps the object itself active).
  void HandleActivate();
  void HandleDeactivate();
  /// After a scene reload and after a completed revive every egg is taken back.
  void ResetAfterSceneReload() override { RemoveEgg(); }
  void ResetAfterReviveCompleted() override { RemoveEgg(); }

  bool IsRemoved() const { return m_removed; }
  bool IsMovementLocked() const { return m_movementLocked; }
  float CurrentHorizontalSpeed() const { return m_currentSpeed; }
  EggDisplayController* DisplayController() const;

  template <class V>
  friend void Fields(V& v, EggController& c) {
    v("Poolable", c.Poolable);
    v("SmokeTrail", c.SmokeTrail);
    v("SkinnableDisplay", c.SkinnableDisplay);
    v("Physics", c.Physics);
    v("EggCollider2D", c.EggCollider2D);
    v("GravityModifier", c.GravityModifier);
    v("HorizontalSpeed", c.HorizontalSpeed);
  }

 protected:
  void Awake() override;
  void OnEnable() override;
  void Update() override;

 private:
  using Handler = vantrel::runtime::Delegate<void()>;
  void DestroyEgg(bool explode);
  void HandleDisplayLoaded();
  void StopMovementForGood();
  bool IsInsideCameraBounds() const;
  void ForgetDeferredDestroy();

  engine::Ref<EggDisplayController> m_displayController;
  engine::AssetReference m_skinAsset;
  bool m_removed = false;
  bool m_movementLocked = false;
  float m_currentSpeed = 5.0f;
  vantrel::runtime::Event<EggController&> m_willRemoveEgg;
};

}  // namespace yolkrise
