#pragma once

#include <string_view>

#include "engine/animation/animator.hpp"
#include "engine/object/game_object.hpp"
#include "engine/object/ref.hpp"
#include "gameplay/screens/base_ui_controller.hpp"

namespace yolkrise {

/// The overlay that covers a scene change. Its animator plays the "enter" clip (covering)
/// and the "exit" clip (uncovering), and the exit clip's end event gives input back. Input is
/// off from the start of the enter until that event. An overlay that cannot play its exit (no
/// animator, no exit in its controller), or that is switched off or destroyed while exiting,
/// finishes the exit at once, so input is never lost with it.
class TransitionUIController : public BaseUIController {
  ENGINE_COMPONENT("TransitionUIController")
 public:
  static constexpr std::string_view kEnterTrigger = "enter";
  static constexpr std::string_view kExitTrigger = "exit";
  /// The event at the end of the exit clip.
  static constexpr std::string_view kExitFinishedEvent = "OnExitAnimationFinished";

  /// Input off, the overlay on, the enter clip playing.
  void StartEnterAnimation();
  /// The overlay on, the exit clip playing; input is left as it is until the clip ends.
  void StartExitAnimation();
  /// The end of the exit: the overlay off, both triggers reset, input on.
  void OnExitAnimationFinished();
  /// Switches the overlay on or off, and nothing else (an exit under way ends at once).
  void EnableTransition(bool active);
  /// A scene has just loaded: after a scene change (`covered`) the overlay shows and plays its
  /// exit; on the first load there is nothing to uncover and input comes back at once.
  void RevealLoadedScene(bool covered);

  /// Whether the overlay is on.
  bool IsCovering() const;
  /// Between the start of an exit and its end.
  bool IsExiting() const { return m_exiting; }

  template <class V>
  friend void Fields(V& v, TransitionUIController& c) {
    Fields(v, static_cast<BaseUIController&>(c));
    v("_Animator", c.m_animator);
    v("_Canvas", c.m_canvas);
  }

 protected:
  void Awake() override;
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  /// Follows the end event of the animator the overlay has now.
  void ListenToAnimator();
  bool CanPlayExit() const;
  void SetOverlayActive(bool active);
  void FireTrigger(std::string_view trigger);

  engine::Ref<engine::Animator> m_animator;
  engine::Ref<engine::Animator> m_listenedAnimator;
  engine::Ref<engine::GameObject> m_canvas;
  bool m_exiting = false;
  int m_eventListener = 0;
};

}  // namespace yolkrise
