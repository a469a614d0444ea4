#pragma once

#include <string>

#include "engine/math/rect.hpp"
#include "engine/object/game_object.hpp"
#include "engine/ui/canvas.hpp"

namespace engine {
class World;
}

namespace yolkrise::testing {

/// UI built in code for tests: a 1280 x 720 overlay canvas and elements placed by their
/// rectangle in its reference space (lower-left corner and size).
class UiTree {
 public:
  explicit UiTree(engine::World& world);

  engine::ui::Canvas& Canvas() const { return *m_canvas; }
  /// An element with a rect transform at `rect` under `parent` (the canvas when null).
  engine::GameObject& Element(const std::string& name, engine::Rect rect, engine::GameObject* parent = nullptr);
  /// Centre of an element on the screen, where a tap hits it.
  static engine::Vec2 CentreOf(const engine::GameObject& element);

 private:
  engine::World& m_world;
  engine::ui::Canvas* m_canvas;
};

}  // namespace yolkrise::testing
