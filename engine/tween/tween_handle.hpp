#pragma once

#include <functional>

#include "engine/object/object.hpp"
#include "engine/routine/routine.hpp"
#include "engine/tween/tween.hpp"

namespace engine {

namespace tween_detail {
void Configure(TweenId id, const std::function<void(Tween&)>& fn);
bool Query(TweenId id, const std::function<bool(const Tween&)>& fn);
double Measure(TweenId id, const std::function<double(const Tween&)>& fn);
void Kill(TweenId id, bool complete);
enum class Placement { Append, Join, Insert, AppendInterval, PrependInterval };
void Place(TweenId sequence, TweenId child, Placement where, double at);
void PlaceCallback(TweenId sequence, bool append, double at, Tween::Callback fn);
}  // namespace tween_detail

/// Non-owning handle to a tween of the current world's tween system; every call looks the
/// tween up again and does nothing (queries answer false or 0) once it is gone. Setters
/// return the handle, so a tween reads as one line:
///
///   Tweens::Scale(t, 1.2f, 0.3f).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);
template <class Self>
class BasicTweenHandle {
 public:
  BasicTweenHandle() = default;
  explicit BasicTweenHandle(TweenId id) : m_id(id) {}

  TweenId Id() const { return m_id; }
  void Reset() { m_id = 0; }

  Self& SetEase(Ease ease) { return Set([=](Tween& t) { t.SetEase(ease); }); }
  Self& SetDelay(float seconds) { return Set([=](Tween& t) { t.SetDelay(seconds); }); }
  /// -1 loops without end; 0 or 1 plays once.
  Self& SetLoops(int loops, LoopType type = LoopType::Restart) {
    return Set([=](Tween& t) { t.SetLoops(loops, type); });
  }
  /// The tween dies with this object and is found by `Tweens::Kill(target)`.
  Self& SetTarget(const Object& target) { return SetTarget(target.GetInstanceId()); }
  Self& SetTarget(InstanceId target) { return Set([=](Tween& t) { t.SetTarget(target); }); }
  /// Advance with unscaled time (keeps running while the game is paused by time scale 0).
  Self& SetIgnoreTimeScale(bool ignore = true) { return Set([=](Tween& t) { t.SetIgnoreTimeScale(ignore); }); }
  Self& OnStart(Tween::Callback fn) { return Set([&](Tween& t) { t.OnStart(std::move(fn)); }); }
  Self& OnUpdate(Tween::Callback fn) { return Set([&](Tween& t) { t.OnUpdate(std::move(fn)); }); }
  Self& OnStepComplete(Tween::Callback fn) { return Set([&](Tween& t) { t.OnStepComplete(std::move(fn)); }); }
  Self& OnComplete(Tween::Callback fn) { return Set([&](Tween& t) { t.OnComplete(std::move(fn)); }); }
  Self& OnKill(Tween::Callback fn) { return Set([&](Tween& t) { t.OnKill(std::move(fn)); }); }

  void Pause() const { tween_detail::Configure(m_id, [](Tween& t) { t.Pause(); }); }
  void Play() const { tween_detail::Configure(m_id, [](Tween& t) { t.Play(); }); }
  /// Back to the start values, paused; with `includeDelay` the delay runs again on `Play`.
  void Rewind(bool includeDelay = true) const {
    tween_detail::Configure(m_id, [=](Tween& t) { t.Rewind(includeDelay); });
  }
  void Restart(bool includeDelay = true) const {
    tween_detail::Configure(m_id, [=](Tween& t) {
      t.Rewind(includeDelay);
      t.Play();
    });
  }
  /// Jumps to the end values, fires complete; the tween is then gone.
  void Complete() const { tween_detail::Configure(m_id, [](Tween& t) { t.Complete(); }); }
  /// Stops the tween where it is, or at its end values (complete fired) with `complete`.
  void Kill(bool complete = false) const { tween_detail::Kill(m_id, complete); }

  /// True until the tween is killed or, at top level, finished.
  bool IsActive() const { return tween_detail::Query(m_id, [](const Tween&) { return true; }); }
  bool IsPlaying() const {
    return tween_detail::Query(m_id, [](const Tween& t) { return !t.IsPaused() && !t.IsComplete(); });
  }
  bool IsComplete() const { return tween_detail::Query(m_id, [](const Tween& t) { return t.IsComplete(); }); }
  double Elapsed() const { return tween_detail::Measure(m_id, [](const Tween& t) { return t.Elapsed(); }); }
  double Duration() const { return tween_detail::Measure(m_id, [](const Tween& t) { return t.Duration(); }); }

  /// For `co_await`: resumes the routine once the tween has finished or died.
  WaitUntil WaitForCompletion() const {
    const Self self(m_id);
    return WaitUntil{[self] { return !self.IsActive() || self.IsComplete(); }};
  }

  bool operator==(const BasicTweenHandle&) const = default;

 private:
  template <class Fn>
  Self& Set(Fn&& fn) {
    tween_detail::Configure(m_id, fn);
    return static_cast<Self&>(*this);
  }
  TweenId m_id = 0;
};

class TweenHandle : public BasicTweenHandle<TweenHandle> {
 public:
  using BasicTweenHandle::BasicTweenHandle;
  TweenHandle() = default;
  template <class Other>
  TweenHandle(const BasicTweenHandle<Other>& other) : BasicTweenHandle(other.Id()) {}  // NOLINT: any handle widens
};

/// Handle of a sequence: places other tweens (which must not have begun) on its time line
/// before it starts. A tween placed in a sequence belongs to it from then on.
class SequenceHandle : public BasicTweenHandle<SequenceHandle> {
 public:
  using BasicTweenHandle::BasicTweenHandle;
  SequenceHandle() = default;

  template <class H>
  SequenceHandle& Append(const BasicTweenHandle<H>& tween) { return Place(tween.Id(), Where::Append, 0.0); }
  /// In parallel with the tween placed last.
  template <class H>
  SequenceHandle& Join(const BasicTweenHandle<H>& tween) { return Place(tween.Id(), Where::Join, 0.0); }
  template <class H>
  SequenceHandle& Insert(float at, const BasicTweenHandle<H>& tween) { return Place(tween.Id(), Where::Insert, at); }
  SequenceHandle& AppendInterval(float seconds) { return Place(0, Where::AppendInterval, seconds); }
  SequenceHandle& PrependInterval(float seconds) { return Place(0, Where::PrependInterval, seconds); }
  SequenceHandle& AppendCallback(Tween::Callback fn) {
    tween_detail::PlaceCallback(Id(), true, 0.0, std::move(fn));
    return *this;
  }
  SequenceHandle& InsertCallback(float at, Tween::Callback fn) {
    tween_detail::PlaceCallback(Id(), false, at, std::move(fn));
    return *this;
  }

 private:
  using Where = tween_detail::Placement;
  SequenceHandle& Place(TweenId child, Where where, double at) {
    tween_detail::Place(Id(), child, where, at);
    return *this;
  }
};

}  // namespace engine
