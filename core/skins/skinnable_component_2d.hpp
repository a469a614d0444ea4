#pragma once

#include <string>

#include "core/runtime/vantrel_behaviour.hpp"
#include "engine/math/bounds.hpp"
#include "engine/object/ref.hpp"
#include "engine/render/sorting_group.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace vantrel::runtime {

/// Sits on the root of a skin object: gives whoever shows the skin its main sprite, its
/// bounds and one sorting for the whole object through the object's sorting group, so a
/// screen lifts the skin over its own layers with one number whatever parts the skin has.
class SkinnableComponent2D : public VantrelBehaviour {
  ENGINE_COMPONENT("SkinnableComponent2D")
 public:
  engine::SpriteRenderer* MainRenderer() const { return m_mainRenderer.Get(); }
  engine::SortingGroup* Group() const { return m_sortingGroup.Get(); }
  /// Sets the sprite of the main renderer.
  void SetSprite(engine::Sprite sprite);
  /// The sorting layer and order of the whole object.
  void SetSortingLayerName(std::string name);
  void SetSortingOrder(int order);
  /// The world bounds of the main renderer; empty at the object's position without one.
  engine::Bounds Bounds() const;

  template <class V>
  friend void Fields(V& v, SkinnableComponent2D& c) {
    v("_MainRenderer", c.m_mainRenderer);
    v("_SortingGroup", c.m_sortingGroup);
  }

 protected:
  void Awake() override;

 private:
  engine::Ref<engine::SpriteRenderer> m_mainRenderer;
  engine::Ref<engine::SortingGroup> m_sortingGroup;
};

}  // namespace vantrel::runtime
