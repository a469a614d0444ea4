#pragma once

#include <cstdint>
#include <functional>

#include "engine/object/object.hpp"
#include "engine/tween/ease.hpp"

namespace engine {

/// Identity of a tween within its tween system; 0 means none. Never reused within a system.
using TweenId = std::uint64_t;

/// How a looping tween begins its next pass: from the start again, or backward from the end.
enum class LoopType { Restart, Yoyo };

/// Something that changes over time: a delay, then one or more passes of `Duration` seconds
/// (a pass of a yoyo loop runs backward every second time), driven by `Goto` with the time
/// elapsed since the tween began. Leaf tweens set a value; a sequence places other tweens
/// on its own time line.
///
/// A tween is owned by its `TweenSystem` and reached through `TweenHandle`s. Its optional
/// target is an engine object: while the target is missing the tween sets nothing, and the
/// system kills a top-level tween whose target is gone.
class Tween {
 public:
  using Callback = std::function<void()>;

  Tween(const Tween&) = delete;
  Tween& operator=(const Tween&) = delete;
  virtual ~Tween() = default;

  // ---- configuration
  void SetEase(Ease ease) { m_ease = ease; }
  void SetDelay(float seconds) { m_delay = seconds > 0.0f ? seconds : 0.0; }
  /// `loops` passes; -1 (or any negative) loops without end, 0 counts as 1.
  void SetLoops(int loops, LoopType type);
  void SetTarget(InstanceId target) { m_target = target; }
  void SetIgnoreTimeScale(bool ignore) { m_ignoreTimeScale = ignore; }
  void OnStart(Callback fn) { m_onStart = std::move(fn); }
  void OnUpdate(Callback fn) { m_onUpdate = std::move(fn); }
  void OnStepComplete(Callback fn) { m_onStepComplete = std::move(fn); }
  void OnComplete(Callback fn) { m_onComplete = std::move(fn); }
  void OnKill(Callback fn) { m_onKill = std::move(fn); }

  // ---- queries
  TweenId Id() const { return m_id; }
  TweenId Parent() const { return m_parent; }
  InstanceId Target() const { return m_target; }
  bool TargetAlive() const;
  bool IgnoresTimeScale() const { return m_ignoreTimeScale; }
  Ease GetEase() const { return m_ease; }
  double Delay() const { return m_delay; }
  /// Seconds of one pass.
  double Duration() const { return m_duration; }
  int Loops() const { return m_loops; }
  LoopType GetLoopType() const { return m_loopType; }
  /// Delay plus every pass; an endless tween counts one pass.
  double Span() const;
  /// Seconds since the tween began, its delay included.
  double Elapsed() const { return m_elapsed; }
  bool IsStarted() const { return m_started; }
  bool IsComplete() const { return m_complete; }
  bool IsKilled() const { return m_killed; }
  bool IsPaused() const { return m_paused; }

  // ---- control
  void Advance(double dt) { Goto(m_elapsed + dt, true); }
  /// Puts the tween at `elapsed` seconds since its beginning, forward or backward. Going
  /// forward it finishes each pass in between (step-complete callbacks) and completes at the
  /// end of the last pass; at most `kMaxPassesPerGoto` passes are played out one by one.
  void Goto(double elapsed, bool callbacks);
  /// Jumps to the end of the last pass (an endless tween: to the end of a forward pass) and
  /// fires the complete callback.
  void Complete();
  /// Back to the values the tween started from; paused. With `includeDelay` the delay runs again.
  void Rewind(bool includeDelay);
  void Pause() { m_paused = true; }
  void Play() { m_paused = false; }
  /// Marks the tween dead and fires its kill callback once; it sets nothing from now on.
  void Kill();

  static constexpr int kMaxPassesPerGoto = 64;

 protected:
  Tween(float duration, Ease ease);

  /// Reads the values the tween starts from; called once, when its delay is over.
  virtual void CaptureStart() {}
  /// Sets the state at `local` seconds into a pass (0..Duration), coming from `previous`
  /// (-1: from before the pass began).
  virtual void ApplyLocal(double local, double previous, bool callbacks) = 0;
  virtual void OnKilled() {}

  /// The eased progress at `local`: 1 for a tween without duration.
  float Progress(double local) const;
  void Fire(const Callback& fn);
  void SetDuration(double seconds) { m_duration = seconds; }

 private:
  friend class TweenSystem;
  friend class Sequence;

  /// Starts the tween on first use (start values, start callback); false if that killed it.
  bool Begin();
  double LocalOf(std::int64_t pass, double passTime) const;
  void MoveTo(double local, bool callbacks);

  TweenId m_id = 0;
  TweenId m_parent = 0;
  InstanceId m_target = 0;
  Ease m_ease;
  double m_delay = 0.0;
  double m_duration;
  int m_loops = 1;
  LoopType m_loopType = LoopType::Restart;
  bool m_ignoreTimeScale = false;

  double m_elapsed = 0.0;
  std::int64_t m_pass = 0;
  double m_local = -1.0;
  bool m_started = false;
  bool m_complete = false;
  bool m_killed = false;
  bool m_paused = false;
  bool m_muted = false;

  Callback m_onStart;
  Callback m_onUpdate;
  Callback m_onStepComplete;
  Callback m_onComplete;
  Callback m_onKill;
};

}  // namespace engine
