/*
 * Runs each popup through its states and shares the screen through two static lists, one on screen
 * and one waiting. `Show` either queues the popup or calls `BeginShow`; `AnimateTo` then moves the
 * visibility and ends in `FinishShow` or `FinishHide`. Hiding or destroying a popup on screen
 * calls `ShowNextWaiting`, which lets the next one in once the screen is free.
 */
#include "engine/ui/popup.hpp"

#include <algorithm>
#include <vector>

#include "engine/loop/world.hpp"
#include "engine/object/game_object.hpp"
#include "engine/statics/static_reset.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/canvas_group.hpp"

namespace engine::ui {

namespace {

// The package's queue: popups on screen (showing, shown or hiding) and popups waiting for
// them to go, oldest first. Handles, so that a popup destroyed with its scene drops out.
std::vector<Ref<Popup>>& OnScreen() {
  static std::vector<Ref<Popup>> popups;
  return popups;
}
std::vector<Ref<Popup>>& Waiting() {
  static std::vector<Ref<Popup>> popups;
  return popups;
}

// Drops entries whose popup is gone as well; a null `popup` drops only those.
void Forget(std::vector<Ref<Popup>>& list, const Popup* popup) {
  std::erase_if(list, [popup](const Ref<Popup>& entry) { return !entry || entry.Get() == popup; });
}

}  // namespace

void Popup::ResetQueue() {
  OnScreen().clear();
  Waiting().clear();
}

void Popup::Awake() {
  if (Button* close = m_closeButton.Get()) m_closeListener = close->OnClick().AddListener([this] { Hide(false); });
}

void Popup::OnDestroy() {
  // The tween's callbacks hold `this`, so it must not outlive the popup.
  m_tween.Kill();
  if (Button* close = m_closeButton.Get()) close->OnClick().RemoveListener(m_closeListener);
  Forget(Waiting(), this);
  // Asked before the popup is forgotten. One that finished hiding has already left the list, so
  // its destruction does not call the next a second time.
  const bool wasOnScreen = std::any_of(OnScreen().begin(), OnScreen().end(),
                                       [this](const Ref<Popup>& entry) { return entry.Get() == this; });
  Forget(OnScreen(), this);
  if (wasOnScreen) ShowNextWaiting();
}

bool Popup::AnyOnScreen() {
  Forget(OnScreen(), nullptr);
  return !OnScreen().empty();
}

bool Popup::AnyOnScreenOrWaiting() {
  Forget(Waiting(), nullptr);
  return AnyOnScreen() || !Waiting().empty();
}

void Popup::Show(bool instant) {
  if (IsShowing()) return;
  // A popup still hiding turns back without queueing: at visibility 0.4 it animates from 0.4 up to
  // 1.
  if (m_state == State::Hiding) m_tween.Kill();
  if (m_queued && m_state == State::Hidden && AnyOnScreen()) {
    m_state = State::Waiting;
    m_instantShow = instant;
    Waiting().push_back(*this);
    return;
  }
  BeginShow(instant);
}

void Popup::BeginShow(bool instant) {
  m_state = State::Showing;
  Forget(OnScreen(), this);
  OnScreen().push_back(*this);
  GetGameObject().SetActive(true);
  // Applies the hidden alpha and scale before the first tween step; the value is unchanged, so
  // nothing is raised.
  if (m_visibility <= 0.0f) SetVisibility(0.0f);
  AnimateTo(1.0f, instant);
}

void Popup::Hide(bool instant) {
  if (m_state == State::Hidden || m_state == State::Hiding) return;
  if (m_state == State::Waiting) {
    // It never came on screen: it leaves the queue without a visibility change.
    Forget(Waiting(), this);
    m_state = State::Hidden;
    return;
  }
  m_state = State::Hiding;
  AnimateTo(0.0f, instant);
}

void Popup::AnimateTo(float visibility, bool instant) {
  m_tween.Kill();
  // Finishes within this call, also when there is no world. The target is 1 or 0, which picks the
  // finish.
  if (instant || m_animationTime <= 0.0f || !World::TryCurrent()) {
    SetVisibility(visibility);
    visibility >= 1.0f ? FinishShow() : FinishHide();
    return;
  }
  m_tween = Tweens::To([this] { return m_visibility; }, [this](float v) { SetVisibility(v); }, visibility,
                       m_animationTime)
                .SetTarget(GetGameObject())
                .OnComplete([this, visibility] { visibility >= 1.0f ? FinishShow() : FinishHide(); });
}

void Popup::SetVisibility(float visibility) {
  const float clamped = std::clamp(visibility, 0.0f, 1.0f);
  const bool changed = clamped != m_visibility;
  m_visibility = clamped;
  if (CanvasGroup* group = GetGameObject().GetComponent<CanvasGroup>()) group->SetAlpha(m_visibility);
  // Visibility 0 gives scale 0.8, 0.5 gives 0.9 and 1 gives full size.
  const float scale = kHiddenScale + (1.0f - kHiddenScale) * m_visibility;
  GetGameObject().GetTransform().SetLocalScale({scale, scale, 1.0f});
  if (changed) m_visibilityChanged.Invoke(m_visibility);
}

void Popup::FinishShow() {
  // A visibility listener may have called `Hide` during the last step; the popup then stays in its
  // hiding state.
  if (m_state == State::Showing) m_state = State::Shown;
}

void Popup::FinishHide() {
  if (m_state != State::Hiding) return;
  m_state = State::Hidden;
  // Must leave the list before `ShowNextWaiting`, which starts nothing while any popup is on
  // screen.
  Forget(OnScreen(), this);
  if (m_destroyAfterHide) {
    if (World* world = World::TryCurrent()) world->Destroy(&GetGameObject());
  } else {
    GetGameObject().SetActive(false);
  }
  ShowNextWaiting();
}

void Popup::ShowNextWaiting() {
  // Dropping dead entries first ensures that the front handle below leads to a live popup.
  Forget(Waiting(), nullptr);
  if (Waiting().empty() || AnyOnScreen()) return;
  Popup* next = Waiting().front().Get();
  // Removed before it shows, since showing can run listeners that change the queue.
  Waiting().erase(Waiting().begin());
  next->BeginShow(next->m_instantShow);
}

namespace {

// The queue of popups waiting is emptied with the world that opened them.
const StaticReset kReset{&Popup::ResetQueue};

}  // namespace

}  // namespace engine::ui
