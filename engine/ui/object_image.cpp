/*
 * Draws a world object's sprites as quads on the canvas. `SetTarget` collects the sprites and
 * switches off the object's enabled renderers; `DrawGraphic` reads the live sprites each time,
 * sorts them and maps their world corners to the screen. A new target or the end of this component
 * switches the renderers on again.
 */
#include "engine/ui/object_image.hpp"

#include <algorithm>
#include <string_view>

#include "engine/loop/world.hpp"
#include "engine/render/draw_order.hpp"
#include "engine/render/render_system.hpp"
#include "engine/render/sprite_quad.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_drawer.hpp"

namespace engine::ui {

void ObjectImage::SetTarget(GameObject* target) {
  // Must come before the lists are cleared. It also lets the same target be set again: its
  // renderers are on when they are collected anew.
  SwitchRenderers(true);
  m_target = Ref<GameObject>(target);
  m_sprites.clear();
  m_switchedOff.clear();
  if (!target) return;
  for (SpriteRenderer* sprite : target->GetComponentsInChildren<SpriteRenderer>(true)) m_sprites.emplace_back(sprite);
  // Lists only renderers that are on, so one that was off before stays off when the others are
  // given back.
  for (Renderer* renderer : target->GetComponentsInChildren<Renderer>(true))
    if (renderer->Enabled()) m_switchedOff.emplace_back(renderer);
  SwitchRenderers(false);
}

void ObjectImage::OnDestroy() { SwitchRenderers(true); }

void ObjectImage::SwitchRenderers(bool on) {
  for (Ref<Renderer>& renderer : m_switchedOff)
    if (Renderer* r = renderer.Get()) r->SetEnabled(on);
}

void ObjectImage::DrawGraphic(const UiDrawer& drawer, float alpha) const {
  const GameObject* target = m_target.Get();
  const RectTransform* rect = GetRectTransform();
  if (!target || !target->ActiveInHierarchy() || !rect) return;
  const UiFrame frame = rect->Frame();
  const Rect screen = frame.ScreenRect();
  const Vec2 centre{screen.x + screen.width * 0.5f, screen.y + screen.height * 0.5f};
  const Vec3 origin = target->GetTransform().Position();
  std::vector<const Renderer*> shown;
  // `Enabled` is not asked, as `SetTarget` itself switched these renderers off.
  for (const Ref<SpriteRenderer>& sprite : m_sprites)
    if (const SpriteRenderer* s = sprite.Get(); s && s->GetGameObject().ActiveInHierarchy() && s->GetSprite().IsValid()) shown.push_back(s);
  // As a camera would order them, sorting groups inside the object included.
  World* world = World::TryCurrent();
  // Without a render system every layer counts as 0, so layers do not separate the sprites.
  RenderSystem* render = world ? world->GetSystem<RenderSystem>() : nullptr;
  DrawOrder([render](std::string_view layer) { return render ? render->Layers().OrderOf(layer) : 0; }).Sort(shown);
  const Color tint = DrawColor(alpha);
  for (const Renderer* r : shown) {
    const auto* s = static_cast<const SpriteRenderer*>(r);
    std::array<Vec2, 4> corners;
    const auto world = SpriteWorldCorners(*s);
    // With the centre at (400, 300) and scale 2, a corner 3 right and 1 up from the origin lands
    // at (406, 302).
    for (std::size_t i = 0; i < corners.size(); ++i)
      corners[i] = {centre.x + (world[i].x - origin.x) * frame.scale.x, centre.y + (world[i].y - origin.y) * frame.scale.y};
    const Color c = s->GetColor();
    drawer.Quad(s->GetSprite().GetTexture(), s->GetSprite().Region(), corners,
                Color{c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a});
  }
}

}  // namespace engine::ui
