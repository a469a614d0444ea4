#pragma once

#include "core/runtime/vantrel_behaviour.hpp"
#include "engine/object/ref.hpp"
#include "gameplay/collision/collision_result.hpp"

namespace yolkrise {

class BulletController;
class ITaggedObject;

/// The bullet's trigger: terrain and enemies stop it, dropped coins are collected on the way.
class BulletCollisionHandler : public vantrel::runtime::VantrelBehaviour {
  ENGINE_COMPONENT("BulletCollisionHandler")

 public:
  static CollisionResult ClassifyCollision(const ITaggedObject* tagged);

  template <class V>
  friend void Fields(V& v, BulletCollisionHandler& c) {
    v("_BulletController", c.m_bulletController);
  }

 protected:
  void OnTriggerEnter2D(engine::Collider2D& other) override;

 private:
  engine::Ref<BulletController> m_bulletController;
};

}  // namespace yolkrise
