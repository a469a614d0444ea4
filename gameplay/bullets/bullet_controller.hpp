#pragma once

#include "core/runtime/vantrel_behaviour.hpp"
#include "core/skins/skinnable_display_component.hpp"
#include "engine/assets/asset_reference.hpp"
#include "engine/object/ref.hpp"
#include "engine/physics/box_collider2d.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "gameplay/pooling/poolable_object.hpp"
#include "gameplay/pooling/pooled_object.hpp"

namespace yolkrise {

/// A pooled shot of the bird: flies right, stops at terrain and enemies and goes back to
/// its pool once it is past the right edge of the view.
class BulletController : public vantrel::runtime::VantrelBehaviour, public IPooledObject {
  ENGINE_COMPONENT("BulletController")

 public:
  /// Beyond the view's right edge by this much, a bullet is removed.
  static constexpr float kRemoveMargin = 1.0f;
  /// Where inactive bullets wait, far outside every level.
  static constexpr engine::Vec3 kParkingPosition{-100.0f, -150.0f, 0.0f};

  void OnObjectSpawn() override;
  /// Rotation in degrees; the horizontal speed stays the bullet's own.
  void SetBulletAngle(float verticalSpeed, float rotation);
  void Activate();
  void Deactivate();
  /// Asks once per flight to go back to the pool.
  void RemoveBullet();
  /// The look shown from the next spawn on.
  void SetSkin(engine::AssetReference asset) { m_skinAsset = std::move(asset); }
  const engine::AssetReference& Skin() const { return m_skinAsset; }

  template <class V>
  friend void Fields(V& v, BulletController& c) {
    v("_Poolable", c.m_poolable);
    v("_BoxCollider2D", c.m_boxCollider);
    v("_Rigidbody2D", c.m_rigidbody);
    v("_Speed", c.m_speed);
    v("_SkinnableDisplay", c.m_skinnableDisplay);
  }

 protected:
  void Update() override;

 private:
  void SetColliderEnabled(bool enabled);

  engine::Ref<PoolableObject> m_poolable;
  engine::Ref<engine::BoxCollider2D> m_boxCollider;
  engine::Ref<engine::Rigidbody2D> m_rigidbody;
  engine::Ref<vantrel::runtime::SkinnableDisplayComponent> m_skinnableDisplay;
  engine::AssetReference m_skinAsset;
  float m_speed = 10.0f;
  bool m_removed = false;
};

}  // namespace yolkrise
