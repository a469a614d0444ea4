/*
 * Builds a simple screen from code: a root object with its own canvas, and panels, labels and
 * buttons placed below it by fractions of its rectangle. The overlay keeps only a reference to the
 * root, so each builder looks it up first and returns null once it is gone. Callers must check
 * what they get back before using it.
 */
#include "engine/ui/system_overlay.hpp"

#include "engine/loop/world.hpp"
#include "engine/object/game_object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"

namespace engine::ui {

SystemOverlay SystemOverlay::Create(World* world, const std::string& name) {
  if (!world) return {};
  GameObject& root = world->CreateGameObject(name);
  // Asks the world to keep the root when scenes change; the elements hang below it.
  world->DontDestroyOnLoad(root);
  root.AddComponent<RectTransform>();
  Canvas& canvas = root.AddComponent<Canvas>();
  canvas.SetSortingOrder(kSortingOrder);
  canvas.SetCoversReservedStrip(true);
  return SystemOverlay(root);
}

SystemOverlay::SystemOverlay(GameObject& root) : m_root(root) {}

bool SystemOverlay::Exists() const { return m_root.Get() != nullptr; }

void SystemOverlay::Remove() {
  if (GameObject* root = m_root.Get()) root->GetWorld().Destroy(root);
  // Dropped at once, so the overlay counts as gone right after this call and a second call does
  // nothing.
  m_root = nullptr;
}

GameObject* SystemOverlay::Element(const std::string& name, Vec2 min, Vec2 max) {
  GameObject* root = m_root.Get();
  if (!root) return nullptr;
  GameObject& object = root->GetWorld().CreateGameObject(name, &root->GetTransform());
  auto& rect = object.AddComponent<RectTransform>();
  rect.SetAnchors(min, max);
  // Replaces the default size delta of 100 by 100, so the anchors alone set the size: 0.25 to 0.75
  // across a root 800 wide gives 400.
  rect.SetSizeDelta({0.0f, 0.0f});
  rect.SetAnchoredPosition({0.0f, 0.0f});
  return &object;
}

GameObject* SystemOverlay::Panel(Vec2 min, Vec2 max, Color colour) {
  GameObject* object = Element("Panel", min, max);
  if (object) object->AddComponent<Image>().SetColor(colour);
  return object;
}

Text* SystemOverlay::Label(Vec2 min, Vec2 max, const std::string& text, int fontSize, Color colour) {
  GameObject* object = Element("Label", min, max);
  if (!object) return nullptr;
  Text& label = object->AddComponent<Text>();
  label.SetText(text);
  label.SetFontSize(fontSize);
  label.SetAlignment(TextAlignment::Center);
  label.SetColor(colour);
  // Takes no pointer hits, so a label laid over a button does not catch its presses.
  label.SetRaycastTarget(false);
  return &label;
}

GameObject* SystemOverlay::Button(Vec2 min, Vec2 max, const std::string& label, std::function<void()> onClick) {
  GameObject* object = Element("Button", min, max);
  if (!object) return nullptr;
  object->AddComponent<Image>().SetColor({0.92f, 0.92f, 0.92f, 1.0f});
  // The namespace is needed because inside this class the bare name means this method.
  object->AddComponent<ui::Button>().OnClick().AddListener(std::move(onClick));
  // The caption is a child of the button, not of the root, so its anchors refer to the button's
  // rectangle.
  GameObject& text = object->GetWorld().CreateGameObject("Text", &object->GetTransform());
  auto& rect = text.AddComponent<RectTransform>();
  rect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
  // With anchors from 0 to 1, a zero delta makes the caption exactly as large as the button.
  rect.SetSizeDelta({0.0f, 0.0f});
  Text& caption = text.AddComponent<Text>();
  caption.SetText(label);
  caption.SetFontSize(28);
  caption.SetAlignment(TextAlignment::Center);
  caption.SetColor({0.1f, 0.1f, 0.1f, 1.0f});
  // The caption covers the whole button and would otherwise take the hits meant for the image
  // beneath it.
  caption.SetRaycastTarget(false);
  return object;
}

}  // namespace engine::ui
