#pragma once

#include <vector>

#include "engine/math/bounds.hpp"
#include "engine/math/rect.hpp"
#include "engine/object/game_object.hpp"
#include "engine/object/ref.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/graphic.hpp"

namespace engine::ui {

/// A world object shown on a canvas: the sprites under `Target`, placed, turned and mirrored
/// by the object's own transforms and animator, drawn in their sorting order. The object's
/// origin sits at the rectangle's centre and a world unit counts as a unit of the canvas, as
/// for an element under the rectangle: an object scaled to the rectangle's size fills it with
/// one unit of its own. While it is shown, the object's renderers are switched off, so no
/// world camera also draws it where it lies; its animator and transforms run on.
class ObjectImage final : public Graphic {
  ENGINE_COMPONENT("ObjectImage")
 public:
  GameObject* Target() const { return m_target.Get(); }
  /// Shows `target` (none: nothing); the object shown before gets its renderers back.
  void SetTarget(GameObject* target);

  void DrawGraphic(const UiDrawer& drawer, float alpha) const override;

  /// Where a world box of the shown object lands on the screen, in pixels from the bottom
  /// left, upright (the box's corners placed as the object's sprites are).
  Rect ScreenRectOf(const Bounds& world) const;
  /// The part of the screen this element can show anything in: the screen, cut by the
  /// masks above it.
  Rect VisibleArea() const;

  /// Scene data may name the object shown ("Target"); it is shown from the first frame.
  template <class V>
  friend void Fields(V& v, ObjectImage& i) {
    GraphicFields(v, i);
    v("Target", i.m_target);
  }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void SwitchRenderers(bool on);

  Ref<GameObject> m_target;
  std::vector<Ref<SpriteRenderer>> m_sprites;
  std::vector<Ref<Renderer>> m_switchedOff;
};

}  // namespace engine::ui
