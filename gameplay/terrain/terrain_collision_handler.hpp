#pragma once

#include "core/runtime/vantrel_behaviour.hpp"
#include "engine/object/ref.hpp"
#include "gameplay/collision/tagged_object.hpp"

namespace yolkrise {

class TerrainController;

/// Decides when the block its collider belongs to is destroyed: by a fever bullet in its
/// trigger, by the bird's head running into it in fever mode, or, for a spike, by the
/// bird's body.
class TerrainCollisionHandler : public vantrel::runtime::VantrelBehaviour {
  ENGINE_COMPONENT("TerrainCollisionHandler")

 public:
  /// One score event, then the block is destroyed.
  void ScoreAndDestroy();

  template <class V>
  friend void Fields(V& v, TerrainCollisionHandler& c) {
    v("_TerrainController", c.m_terrainController);
    v("_ObjectTag", c.m_objectTag);
  }

 protected:
  void OnTriggerEnter2D(engine::Collider2D& other) override;
  void OnCollisionEnter2D(const engine::Collision2D& collision) override;

 private:
  bool OwnTagHas(ObjectTag tag) const;

  engine::Ref<TerrainController> m_terrainController;
  engine::Ref<TaggedObject> m_objectTag;
};

}  // namespace yolkrise
