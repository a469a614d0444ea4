#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "engine/loop/system.hpp"
#include "engine/math/vec.hpp"
#include "engine/object/ref.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/pointer_events.hpp"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace engine::ui {

/// Hands the frame's touches (a mouse click is a touch) to the UI: each finger's press goes
/// to the topmost graphic under it that catches rays, skipping graphics below a canvas group
/// that does not block raycasts; nothing below a group that is not interactable gets any
/// event. The press, release, drag and click go to the nearest component on that object or
/// above it that handles them; a click is a press and a release on the same handler,
/// without a drag between.
/// Installed by the first canvas that wakes.
class UiEventSystem final : public System {
 public:
  static UiEventSystem& Install(World& world);

  struct Hit {
    UiElement element;
    GameObject* object = nullptr;
  };
  /// The topmost graphic at a screen point that catches rays, if any.
  static std::optional<Hit> Raycast(Vec2 screen);
  /// Whether a pointer at the point is over UI that catches it.
  static bool IsPointerOverUi(Vec2 screen) { return Raycast(screen).has_value(); }

  void OnInput() override;

 private:
  struct Press {
    Ref<GameObject> down;   // the handler of the press
    Ref<GameObject> click;  // the handler a click on release would go to
    Ref<GameObject> drag;
    Vec2 pressPosition;
    Vec2 lastPosition;
    bool dragged = false;  // moved past the threshold: no click on release
  };
  /// Screen pixels a finger may move and still click.
  static constexpr float kDragThreshold = 10.0f;
  void Begin(int finger, Vec2 position);
  void Move(int finger, Vec2 position);
  void End(int finger, Vec2 position, bool cancelled);

  /// The press of a finger, or null.
  Press* FindPress(int finger);

  // By finger; a few at most, kept in place so that a press allocates nothing.
  std::vector<std::pair<int, Press>> m_presses;
};

}  // namespace engine::ui
