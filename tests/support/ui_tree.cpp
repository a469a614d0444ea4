/*
 * Builds a canvas in the given world and hangs elements below it, keeping only a reference to the
 * world and a pointer to the canvas, so both must outlive this helper's use.
 */
#include "tests/support/ui_tree.hpp"

#include "engine/loop/world.hpp"
#include "engine/platform/screen.hpp"
#include "engine/ui/rect_transform.hpp"

namespace yolkrise::testing {

UiTree::UiTree(engine::World& world) : m_world(world) {
  // A static call: the size is not tied to the world passed in.
  engine::Screen::SetSize(1280, 720);
  engine::GameObject& root = world.CreateGameObject("Canvas");
  root.AddComponent<engine::ui::RectTransform>();
  m_canvas = &root.AddComponent<engine::ui::Canvas>();
}

engine::GameObject& UiTree::Element(const std::string& name, engine::Rect rect, engine::GameObject* parent) {
  engine::GameObject& object =
      m_world.CreateGameObject(name, &(parent ? *parent : m_canvas->GetGameObject()).GetTransform());
  auto& transform = object.AddComponent<engine::ui::RectTransform>();
  transform.Place({0.0f, 0.0f}, {rect.x, rect.y}, {rect.width, rect.height}, {0.0f, 0.0f});
  return object;
}

// The component is used unchecked, so the element needs a rect transform, as those from `Element`
// have.
engine::Vec2 UiTree::CentreOf(const engine::GameObject& element) {
  return element.GetComponent<engine::ui::RectTransform>()->ScreenRect().Center();
}

}  // namespace yolkrise::testing
