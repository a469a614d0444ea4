/*
 * Turns touches into pointer events on UI objects. A touch that begins is raycast once, and the
 * handlers found then are remembered by finger; moves and the release go to those handlers,
 * wherever the finger is by then. A click needs a second raycast at release that leads to the same
 * handler.
 */
#include "engine/ui/ui_event_system.hpp"

#include <algorithm>
#include <vector>

#include "engine/input/input.hpp"
#include "engine/loop/world.hpp"
#include "engine/object/game_object.hpp"
#include "engine/ui/graphic.hpp"

namespace engine::ui {

namespace {

// The nearest object from `from` up that has an active, enabled `Handler`.
template <class Handler>
GameObject* FindHandler(GameObject* from) {
  // A disabled handler, or one about to be destroyed, is passed over and the search goes on to the
  // parent.
  for (Transform* t = from ? &from->GetTransform() : nullptr; t; t = t->Parent()) {
    for (const auto& c : t->GetGameObject().Components())
      if (!c->IsPendingDestroy() && c->IsActiveAndEnabled() && dynamic_cast<Handler*>(c.get())) return &t->GetGameObject();
  }
  return nullptr;
}

template <class Handler, class Call>
void Send(GameObject* object, Call call) {
  if (!object) return;
  // Gathered before any call, since a handler may add or remove components while it runs.
  std::vector<Handler*> handlers;
  for (const auto& c : object->Components())
    if (!c->IsPendingDestroy() && c->IsActiveAndEnabled())
      if (auto* h = dynamic_cast<Handler*>(c.get())) handlers.push_back(h);
  for (Handler* h : handlers) call(*h);
}

}  // namespace

UiEventSystem& UiEventSystem::Install(World& world) {
  if (auto* existing = world.GetSystem<UiEventSystem>()) return *existing;
  return world.AddSystem<UiEventSystem>();
}

std::optional<UiEventSystem::Hit> UiEventSystem::Raycast(Vec2 screen) {
  // Kept between presses: the canvases are sorted again at every press. Each canvas is
  // searched from its top element down, only as far as the element that takes the press.
  static thread_local std::vector<const Canvas*> canvases;
  Canvas::RootCanvasesInDrawingOrder(canvases);
  // Drawing order runs from back to front, so it is walked in reverse to ask the topmost canvas
  // first.
  for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas)
    if (const std::optional<UiElement> hit = (*canvas)->TopmostHit(screen)) return Hit{*hit, &hit->graphic->GetGameObject()};
  return std::nullopt;
}

void UiEventSystem::OnInput() {
  for (const Touch& touch : Input::Touches()) {
    switch (touch.phase) {
      case TouchPhase::Began:
        Begin(touch.fingerId, touch.position);
        break;
      case TouchPhase::Moved:
        Move(touch.fingerId, touch.position);
        break;
      case TouchPhase::Stationary:
        break;
      case TouchPhase::Ended:
        End(touch.fingerId, touch.position, false);
        break;
      case TouchPhase::Canceled:
        End(touch.fingerId, touch.position, true);
        break;
    }
  }
}

void UiEventSystem::Begin(int finger, Vec2 position) {
  Press press{nullptr, nullptr, nullptr, position, position, false};
  const auto hit = Raycast(position);
  // A hit that is not interactable still ends the search: the press is recorded without handlers,
  // and nothing beneath receives it.
  if (hit && hit->element.interactable) {
    press.down = Ref<GameObject>(FindHandler<IPointerDownHandler>(hit->object));
    press.click = Ref<GameObject>(FindHandler<IPointerClickHandler>(hit->object));
    press.drag = Ref<GameObject>(FindHandler<IDragHandler>(hit->object));
  }
  // A finger that begins again without an end replaces its old press, so there is one entry per
  // finger.
  if (Press* held = FindPress(finger))
    *held = press;
  else
    m_presses.emplace_back(finger, press);
  const PointerEventData data{finger, position, position, {}};
  Send<IPointerDownHandler>(press.down.Get(), [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
}

UiEventSystem::Press* UiEventSystem::FindPress(int finger) {
  for (auto& [id, press] : m_presses)
    if (id == finger) return &press;
  return nullptr;
}

void UiEventSystem::Move(int finger, Vec2 position) {
  Press* held = FindPress(finger);
  if (!held) return;
  Press& press = *held;
  // The step is taken from the last position before that is updated: from x 100 to 104 it is 4.
  const PointerEventData data{finger, position, press.pressPosition, position - press.lastPosition};
  press.lastPosition = position;
  // Stays set once passed: a finger that moves 12 pixels and comes back no longer clicks, while
  // one that moves exactly 10 still does.
  if ((position - press.pressPosition).Length() > kDragThreshold) press.dragged = true;
  Send<IDragHandler>(press.drag.Get(), [&](IDragHandler& h) { h.OnDrag(data); });
}

void UiEventSystem::End(int finger, Vec2 position, bool cancelled) {
  const auto it = std::find_if(m_presses.begin(), m_presses.end(), [finger](const auto& p) { return p.first == finger; });
  if (it == m_presses.end()) return;
  const Press press = it->second;
  // Copied and erased before any handler runs, so a handler that affects the list cannot disturb
  // this release.
  m_presses.erase(it);
  const PointerEventData data{finger, position, press.pressPosition, position - press.lastPosition};
  // Sent on a cancelled touch as well, so a pressed control can let go.
  Send<IPointerUpHandler>(press.down.Get(), [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
  GameObject* clicked = press.click.Get();
  if (cancelled || press.dragged || !clicked) return;
  // Cast after the release event, so a change made by its handler counts in deciding the click.
  const auto hit = Raycast(position);
  if (!hit || !hit->element.interactable || FindHandler<IPointerClickHandler>(hit->object) != clicked) return;
  Send<IPointerClickHandler>(clicked, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
}

}  // namespace engine::ui
