#include "engine/ui/object_image.hpp"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/loop/world.hpp"
#include "engine/platform/screen.hpp"
#include "engine/render/draw_order.hpp"
#include "engine/render/render_system.hpp"
#include "engine/render/sprite_quad.hpp"
#include "engine/ui/rect_mask.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_drawer.hpp"

namespace engine::ui {

void ObjectImage::SetTarget(GameObject* target) {
  SwitchRenderers(true);
  m_target = Ref<GameObject>(target);
  m_sprites.clear();
  m_switchedOff.clear();
  if (!target) return;
  for (SpriteRenderer* sprite : target->GetComponentsInChildren<SpriteRenderer>(true)) m_sprites.emplace_back(sprite);
  for (Renderer* renderer : target->GetComponentsInChildren<Renderer>(true))
    if (renderer->Enabled()) m_switchedOff.emplace_back(renderer);
  SwitchRenderers(false);
}

void ObjectImage::Awake() {
  if (GameObject* target = m_target.Get()) SetTarget(target);
}

void ObjectImage::OnDestroy() { SwitchRenderers(true); }

void ObjectImage::SwitchRenderers(bool on) {
  for (Ref<Renderer>& renderer : m_switchedOff)
    if (Renderer* r = renderer.Get()) r->SetEnabled(on);
}

Rect ObjectImage::ScreenRectOf(const Bounds& world) const {
  const GameObject* target = m_target.Get();
  const RectTransform* rect = GetRectTransform();
  if (!target || !rect) return {};
  const UiFrame frame = rect->Frame();
  const Rect screen = frame.ScreenRect();
  const Vec2 centre{screen.x + screen.width * 0.5f, screen.y + screen.height * 0.5f};
  const Vec3 origin = target->GetTransform().Position();
  const Vec3 lo = world.Min(), hi = world.Max();
  const float x0 = centre.x + (lo.x - origin.x) * frame.scale.x, x1 = centre.x + (hi.x - origin.x) * frame.scale.x;
  const float y0 = centre.y + (lo.y - origin.y) * frame.scale.y, y1 = centre.y + (hi.y - origin.y) * frame.scale.y;
  return {std::min(x0, x1), std::min(y0, y1), std::abs(x1 - x0), std::abs(y1 - y0)};
}

Rect ObjectImage::VisibleArea() const {
  float x0 = 0.0f, y0 = 0.0f, x1 = static_cast<float>(Screen::Width()), y1 = static_cast<float>(Screen::Height());
  for (const Transform* t = GetTransform().Parent(); t; t = t->Parent()) {
    const RectMask* mask = t->GetGameObject().GetComponent<RectMask>();
    const RectTransform* rect = t->GetGameObject().GetComponent<RectTransform>();
    if (!mask || !mask->Enabled() || !rect) continue;
    const Rect r = rect->ScreenRect();
    x0 = std::max(x0, r.x), y0 = std::max(y0, r.y);
    x1 = std::min(x1, r.x + r.width), y1 = std::min(y1, r.y + r.height);
  }
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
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
  for (const Ref<SpriteRenderer>& sprite : m_sprites)
    if (const SpriteRenderer* s = sprite.Get(); s && s->GetGameObject().ActiveInHierarchy() && s->GetSprite().IsValid()) shown.push_back(s);
  // As a camera would order them, sorting groups inside the object included.
  World* world = World::TryCurrent();
  RenderSystem* render = world ? world->GetSystem<RenderSystem>() : nullptr;
  DrawOrder([render](std::string_view layer) { return render ? render->Layers().OrderOf(layer) : 0; }).Sort(shown);
  const Color tint = DrawColor(alpha);
  for (const Renderer* r : shown) {
    const auto* s = static_cast<const SpriteRenderer*>(r);
    std::array<Vec2, 4> corners;
    const auto world = SpriteWorldCorners(*s);
    for (std::size_t i = 0; i < corners.size(); ++i)
      corners[i] = {centre.x + (world[i].x - origin.x) * frame.scale.x, centre.y + (world[i].y - origin.y) * frame.scale.y};
    const Color c = s->GetColor();
    drawer.Quad(s->GetSprite().GetTexture(), s->GetSprite().Region(), corners,
                Color{c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a});
  }
}

}  // namespace engine::ui
