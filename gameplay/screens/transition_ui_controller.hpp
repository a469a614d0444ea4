#pragma once

#include "engine/object/game_object.hpp"
#include "engine/object/ref.hpp"
#include "gameplay/screens/base_ui_controller.hpp"

namespace yolkrise {

/// The screen that covers a scene change. Entering covers the screen and takes input away;
/// the exit uncovers it and gives input back, which is what lets a freshly loaded level be
/// started. It has no animation of its own yet, so both take effect at once.
class TransitionUIController : public BaseUIController {
  ENGINE_COMPONENT("TransitionUIController")
 public:
  /// Input off, the canvas on: the scene behind may now be replaced.
  void StartEnterAnimation();
  /// The canvas uncovers the scene: it goes off and input comes back.
  void StartExitAnimation();
  /// On: the canvas shows and plays its exit, as after a scene change; off: it stays hidden.
  /// Either way the scene ends uncovered with input on.
  void EnableTransition(bool enabled);
  /// Whether the canvas covers the screen.
  bool IsCovering() const { return m_covering; }

  template <class V>
  friend void Fields(V& v, TransitionUIController& c) {
    v("_Canvas", c.m_canvas);
  }

 private:
  void SetCanvasActive(bool active);

  engine::Ref<engine::GameObject> m_canvas;
  bool m_covering = false;
};

}  // namespace yolkrise
