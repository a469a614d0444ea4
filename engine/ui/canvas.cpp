#include "engine/ui/canvas.hpp"

#include <algorithm>
#include <cmath>
#include <typeinfo>

#include "engine/loop/world.hpp"
#include "engine/object/game_object.hpp"
#include "engine/platform/screen.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/draw_context.hpp"
#include "engine/render/render_system.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/rect_mask.hpp"
#include "engine/ui/ui_drawer.hpp"
#include "engine/ui/ui_event_system.hpp"

namespace engine::ui {

namespace {

std::optional<Rect> Intersect(const std::optional<Rect>& clip, const Rect& r) {
  if (!clip) return r;
  const float x0 = std::max(clip->x, r.x), y0 = std::max(clip->y, r.y);
  const float x1 = std::min(clip->x + clip->width, r.x + r.width), y1 = std::min(clip->y + clip->height, r.y + r.height);
  return Rect{x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// What the graphics of `object` itself take from the state above it: its turn and its groups.
void TakeObjectState(const GameObject& object, UiElement& state, bool root) {
  // The root canvas is the screen: it does not turn.
  if (const float degrees = object.GetTransform().LocalRotation(); degrees != 0.0f && !root)
    if (const auto* rect = object.GetComponent<RectTransform>())
      state.turn = UiTurn::About(rect->PivotOnScreen(), degrees).Then(state.turn);
  // The components are looked at in place: a press collects every element of the screens,
  // and a list of each object's groups would be made and dropped per object. The group type
  // is final, so a type check stands for the cast; its name, which every group has, goes first,
  // as it is cheaper to compare than two other types.
  for (const auto& component : object.Components()) {
    if (component->IsPendingDestroy() || component->TypeName() != CanvasGroup::kTypeName ||
        typeid(*component) != typeid(CanvasGroup))
      continue;
    const auto& group = static_cast<const CanvasGroup&>(*component);
    if (!group.Enabled()) continue;
    state.alpha *= group.Alpha();
    state.blocksRaycasts = state.blocksRaycasts && group.BlocksRaycasts();
    state.interactable = state.interactable && group.Interactable();
  }
}

// The clip the children of `object` take: its mask narrows it.
void ClipForChildren(const GameObject& object, UiElement& state) {
  if (const RectMask* mask = object.GetComponent<RectMask>(); mask && mask->Enabled())
    if (const auto* rect = object.GetComponent<RectTransform>()) state.clip = Intersect(state.clip, rect->ScreenRect());
}

const Graphic* EnabledGraphic(const Component& component) {
  if (component.IsPendingDestroy()) return nullptr;
  const auto* graphic = dynamic_cast<const Graphic*>(&component);
  return graphic && graphic->Enabled() ? graphic : nullptr;
}

void Collect(const GameObject& object, UiElement state, std::vector<UiElement>& out, bool root = true) {
  if (!object.ActiveInHierarchy()) return;
  TakeObjectState(object, state, root);
  for (const auto& component : object.Components()) {
    const Graphic* graphic = EnabledGraphic(*component);
    if (!graphic) continue;
    state.graphic = graphic;
    out.push_back(state);
  }
  ClipForChildren(object, state);
  for (const Transform* child : object.GetTransform().Children()) Collect(child->GetGameObject(), state, out, false);
}

// The elements of `Collect` from the last to the first, up to the first that takes the press:
// the children's (the last child's first), then the object's own graphics, the last first.
// Below an object that lets raycasts through nothing can block one, so it is passed over whole.
bool FindTopmostHit(const GameObject& object, UiElement state, Vec2 screen, UiElement& hit, bool root = true) {
  if (!object.ActiveInHierarchy()) return false;
  TakeObjectState(object, state, root);
  if (!state.blocksRaycasts) return false;
  UiElement below = state;
  ClipForChildren(object, below);
  const std::vector<Transform*>& children = object.GetTransform().Children();
  for (auto child = children.rbegin(); child != children.rend(); ++child)
    if (FindTopmostHit((*child)->GetGameObject(), below, screen, hit, false)) return true;
  const auto& components = object.Components();
  for (auto component = components.rbegin(); component != components.rend(); ++component) {
    const Graphic* graphic = EnabledGraphic(**component);
    if (!graphic || !graphic->RaycastTarget()) continue;
    if (state.clip && !state.clip->Contains(screen)) continue;
    if (!graphic->HitTest(state.turn.Undo(screen))) continue;
    hit = state;
    hit.graphic = graphic;
    return true;
  }
  return false;
}

}  // namespace

void Canvas::Awake() {
  m_renderMode = m_renderModeIndex == 1 ? CanvasRenderMode::ScreenSpaceCamera : CanvasRenderMode::ScreenSpaceOverlay;
  UiEventSystem::Install(GetGameObject().GetWorld());
}

bool Canvas::IsRootCanvas() const {
  for (const Transform* t = GetTransform().Parent(); t; t = t->Parent())
    if (t->GetGameObject().GetComponent<Canvas>()) return false;
  return true;
}

bool Canvas::DrawsThroughCamera() const {
  return m_renderMode == CanvasRenderMode::ScreenSpaceCamera && m_worldCamera.Get() != nullptr;
}

Rect Canvas::PixelArea() const {
  Rect area = DrawsThroughCamera() ? m_worldCamera->PixelRect()
                                   : Rect{0.0f, 0.0f, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
  if (m_coversReservedStrip) return area;
  const float strip = std::round(static_cast<float>(Screen::Height()) * Screen::ReservedBottom());
  const float lift = std::clamp(strip - area.y, 0.0f, area.height);
  return {area.x, area.y + lift, area.width, area.height - lift};
}

float Canvas::ScaleFactor() const {
  const Rect area = PixelArea();
  if (m_referenceResolution.x <= 0.0f || m_referenceResolution.y <= 0.0f || area.width <= 0.0f || area.height <= 0.0f)
    return 1.0f;
  if (m_expand) return std::min(area.width / m_referenceResolution.x, area.height / m_referenceResolution.y);
  const float byWidth = std::log2(area.width / m_referenceResolution.x);
  const float byHeight = std::log2(area.height / m_referenceResolution.y);
  return std::exp2(math::Lerp(byWidth, byHeight, math::Clamp01(m_match)));
}

UiFrame Canvas::RootFrame() const {
  const Rect area = PixelArea();
  const float scale = ScaleFactor();
  return UiFrame{Rect{0.0f, 0.0f, area.width / scale, area.height / scale}, Vec2{area.x, area.y}, Vec2{scale, scale}};
}

UiFrame Canvas::ScreenFrame() {
  return UiFrame{Rect{0.0f, 0.0f, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())}, {}, {1, 1}};
}

void Canvas::CollectElements(std::vector<UiElement>& out) const { Collect(GetGameObject(), UiElement{}, out); }

std::optional<UiElement> Canvas::TopmostHit(Vec2 screen) const {
  UiElement hit;
  if (!FindTopmostHit(GetGameObject(), UiElement{}, screen, hit)) return std::nullopt;
  return hit;
}

void Canvas::RootCanvasesInDrawingOrder(std::vector<const Canvas*>& out) {
  struct Keyed {
    const Canvas* canvas;
    int pass;
    float depth;
    int layer;
    int order;
    std::size_t sequence;
  };
  World* world = World::TryCurrent();
  RenderSystem* render = world ? world->GetSystem<RenderSystem>() : nullptr;
  // Kept between calls: a press asks for the order every time.
  static thread_local std::vector<Keyed> keyed;
  static thread_local std::vector<Renderer*> renderers;
  keyed.clear();
  Renderer::EnabledRenderers(renderers);
  for (const Renderer* r : renderers) {
    // The type is final: a type check stands for the cast.
    if (typeid(*r) != typeid(Canvas)) continue;
    const auto* canvas = static_cast<const Canvas*>(r);
    if (!canvas->IsRootCanvas()) continue;
    const bool camera = canvas->DrawsThroughCamera();
    keyed.push_back({canvas, camera ? 0 : 1, camera ? canvas->m_worldCamera->Depth() : 0.0f,
                     render ? render->Layers().OrderOf(canvas->SortingLayerName()) : 0, canvas->SortingOrder(),
                     keyed.size()});
  }
  std::sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
    if (a.pass != b.pass) return a.pass < b.pass;
    if (a.depth != b.depth) return a.depth < b.depth;
    if (a.layer != b.layer) return a.layer < b.layer;
    if (a.order != b.order) return a.order < b.order;
    return a.sequence < b.sequence;
  });
  out.clear();
  for (const Keyed& k : keyed) out.push_back(k.canvas);
}

std::vector<const Canvas*> Canvas::RootCanvasesInDrawingOrder() {
  std::vector<const Canvas*> out;
  RootCanvasesInDrawingOrder(out);
  return out;
}

Bounds Canvas::GetBounds() const {
  if (!DrawsThroughCamera()) return Bounds(GetTransform().Position(), {});
  // Whatever the camera shows: the canvas covers its view.
  const Vec3 centre = m_worldCamera->ViewportToWorldPoint({0.5f, 0.5f, 0.0f});
  const Vec3 corner = m_worldCamera->ViewportToWorldPoint({1.0f, 1.0f, 0.0f});
  return Bounds(centre, Vec3{std::abs(corner.x - centre.x), std::abs(corner.y - centre.y), 1.0f});
}

bool Canvas::InScreenSpace() const { return !DrawsThroughCamera(); }

void Canvas::Draw(const DrawContext& context) const {
  if (!IsRootCanvas()) return;  // drawn with the canvas above it
  if (DrawsThroughCamera() && context.GetCamera() != m_worldCamera.Get()) return;
  std::vector<UiElement> elements;
  CollectElements(elements);
  const UiDrawer drawer(context, DrawsThroughCamera() ? m_worldCamera.Get() : nullptr);
  std::optional<Rect> clip;
  for (const UiElement& e : elements) {
    if (e.clip != clip) {
      clip = e.clip;
      drawer.SetClip(clip);
    }
    drawer.SetTurn(e.turn);
    if (e.alpha > 0.0f) e.graphic->DrawGraphic(drawer, e.alpha);
  }
  if (clip) drawer.SetClip(std::nullopt);
}

}  // namespace engine::ui
