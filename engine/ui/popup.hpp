#pragma once

#include "engine/object/ref.hpp"
#include "engine/object/signal.hpp"
#include "engine/tween/tween_handle.hpp"
#include "engine/ui/button.hpp"

namespace engine::ui {

/// A popup of the popup package: an object made from a template that shows over the screen
/// and hides again, animated (its canvas group fades and its object grows from a little
/// smaller) or at once. A queued popup waits while another popup is on screen and shows when
/// the last one before it has hidden. Its close control hides it; a popup marked so is
/// destroyed once hidden. While it animates it reports its visibility, from 0 (hidden) to 1
/// (fully shown). Touches behind it are blocked by its template: a full-screen graphic that
/// catches pointers under its panel.
class Popup : public Component {
  ENGINE_COMPONENT("Popup")
 public:
  static constexpr float kDefaultAnimationTime = 0.25f;
  /// How much smaller the popup starts when it animates in.
  static constexpr float kHiddenScale = 0.8f;

  /// On screen, animating in, or waiting in the queue to show.
  bool IsShowing() const { return m_state == State::Waiting || m_state == State::Showing || m_state == State::Shown; }
  bool IsHidden() const { return m_state == State::Hidden; }
  bool Queued() const { return m_queued; }
  bool DestroyAfterHide() const { return m_destroyAfterHide; }
  float Visibility() const { return m_visibility; }

  /// Shows the popup; a popup already showing stays as it is.
  void Show(bool instant);
  /// Hides the popup; one hidden or already hiding stays as it is and reports nothing.
  void Hide(bool instant);
  /// Raised with the visibility whenever it changes.
  Signal<float>& VisibilityChanged() { return m_visibilityChanged; }

  /// Forgets the waiting queue (between tests; popups of an unloaded scene read as gone anyway).
  static void ResetQueue();
  /// Whether a popup is on screen or waiting in the queue; when none is, none `IsShowing`.
  static bool AnyOnScreenOrWaiting();

  template <class V>
  friend void Fields(V& v, Popup& p) {
    v("Queued", p.m_queued);
    v("DestroyAfterHide", p.m_destroyAfterHide);
    v("AnimationTime", p.m_animationTime);
    v("CloseButton", p.m_closeButton);
  }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  enum class State { Hidden, Waiting, Showing, Shown, Hiding };

  void BeginShow(bool instant);
  void SetVisibility(float visibility);
  void AnimateTo(float visibility, bool instant);
  void FinishShow();
  void FinishHide();
  static bool AnyOnScreen();
  static void ShowNextWaiting();

  bool m_queued = false;
  bool m_destroyAfterHide = false;
  float m_animationTime = kDefaultAnimationTime;
  Ref<Button> m_closeButton;
  State m_state = State::Hidden;
  float m_visibility = 0.0f;
  bool m_instantShow = false;
  TweenHandle m_tween;
  int m_closeListener = 0;
  Signal<float> m_visibilityChanged;
};

}  // namespace engine::ui
