#pragma once

#include <functional>
#include <string>

#include "engine/math/vec.hpp"
#include "engine/object/ref.hpp"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace engine::ui {

class Text;

/// A screen drawn by the platform itself over everything the game draws (a test advert, a
/// banner strip, a system dialog): a canvas of its own in the kept scene, with panels,
/// labels and buttons placed by fractions of the screen (lower-left corner, upper-right
/// corner). Removing the overlay removes all of it; a handle to a removed one reads as gone.
class SystemOverlay {
 public:
  /// Above every canvas of the game.
  static constexpr int kSortingOrder = 32000;

  /// A new overlay in the world; nothing when there is none.
  static SystemOverlay Create(World* world, const std::string& name);

  SystemOverlay() = default;
  bool Exists() const;
  /// Takes the overlay off the screen.
  void Remove();

  /// A filled rectangle; it catches touches, so nothing under it is pressed.
  GameObject* Panel(Vec2 min, Vec2 max, Color colour);
  /// A centred line of text.
  Text* Label(Vec2 min, Vec2 max, const std::string& text, int fontSize, Color colour);
  /// A labelled button that calls `onClick` when pressed.
  GameObject* Button(Vec2 min, Vec2 max, const std::string& label, std::function<void()> onClick);

 private:
  explicit SystemOverlay(GameObject& root);
  GameObject* Element(const std::string& name, Vec2 min, Vec2 max);

  Ref<GameObject> m_root;
};

}  // namespace engine::ui
