/*
 * Turns an elapsed time into a pass number and a local time within that pass, then hands the local
 * time to `ApplyLocal`, which sets the value. `Goto` is the central path: `Begin` captures the
 * start values once the delay is over, passes in between are finished in order, and callbacks run
 * through `Fire`. Because a callback may kill the tween, `Goto` tests `m_killed` again before it
 * changes more state.
 */
#include "engine/tween/tween.hpp"

#include <algorithm>
#include <cmath>
#include <exception>

#include <fmt/format.h>

#include "engine/log/log.hpp"
#include "engine/object/ref.hpp"

namespace engine {

Tween::Tween(float duration, Ease ease) : m_ease(ease), m_duration(duration > 0.0f ? duration : 0.0) {}

void Tween::SetLoops(int loops, LoopType type) {
  m_loops = loops < 0 ? -1 : std::max(loops, 1);
  m_loopType = type;
}

bool Tween::TargetAlive() const {
  if (m_target == 0) return true;
  const Object* found = FindObjectById(m_target);
  return found && !found->IsPendingDestroy();
}

// Delay 0.5, duration 2 and 3 loops give 6.5; an endless tween gives 2.5.
double Tween::Span() const { return m_delay + m_duration * (m_loops < 0 ? 1 : m_loops); }

float Tween::Progress(double local) const {
  if (m_duration <= 0.0) return 1.0f;
  return EaseValue(m_ease, static_cast<float>(local / m_duration));
}

void Tween::Fire(const Callback& fn) {
  if (!fn || m_muted || m_killed) return;
  try {
    fn();
  } catch (const std::exception& e) {
    Log::Write(LogLevel::Exception, fmt::format("A tween callback threw: {}", e.what()));
  } catch (...) {
    Log::Write(LogLevel::Exception, "A tween callback threw");
  }
}

// In a yoyo of 2 seconds, 0.5 seconds into pass 1 lies at local 1.5.
double Tween::LocalOf(std::int64_t pass, double passTime) const {
  const bool backward = m_loopType == LoopType::Yoyo && (pass % 2) != 0;
  return backward ? m_duration - passTime : passTime;
}

void Tween::MoveTo(double local, bool callbacks) {
  const double previous = m_local;
  m_local = local;
  const bool wasMuted = m_muted;
  m_muted = wasMuted || !callbacks;
  ApplyLocal(local, previous, callbacks && !wasMuted);
  m_muted = wasMuted;
}

bool Tween::Begin() {
  if (m_started) return true;
  m_started = true;
  CaptureStart();
  Fire(m_onStart);
  return !m_killed;
}

void Tween::Goto(double elapsed, bool callbacks) {
  if (m_killed) return;
  // The negated test also turns NaN into 0.
  if (!(elapsed > 0.0)) elapsed = 0.0;
  // An unstarted tween goes on even at 0, so that one without delay begins.
  if (m_started && elapsed == m_elapsed) return;
  const bool wasMuted = m_muted;
  m_muted = wasMuted || !callbacks;
  struct Unmute {
    Tween& t;
    bool was;
    ~Unmute() { t.m_muted = was; }
  } unmute{*this, wasMuted};

  m_elapsed = elapsed;
  if (elapsed < m_delay) {
    // Back inside the delay (a sequence playing backward): show the start values.
    if (m_started && m_local > 0.0) MoveTo(0.0, callbacks);
    m_pass = 0;
    m_complete = false;
    return;
  }
  if (!Begin()) return;

  const double t = elapsed - m_delay;
  bool completing = false;
  std::int64_t pass = 0;
  double passTime = 0.0;
  if (m_duration <= 0.0) {
    completing = true;
    pass = m_loops < 0 ? 0 : m_loops - 1;
  } else if (m_loops >= 0 && t >= m_duration * m_loops) {
    // At exactly the end, floor would give one pass too many: 3 loops of 2 seconds at t = 6 must
    // stay at the end of pass 2, not open pass 3.
    completing = true;
    pass = m_loops - 1;
    passTime = m_duration;
  } else {
    pass = static_cast<std::int64_t>(std::floor(t / m_duration));
    passTime = std::clamp(t - static_cast<double>(pass) * m_duration, 0.0, m_duration);
  }

  if (pass > m_pass) {
    // Going from pass 0 to 100, this jumps silently to the start of pass 99, so the loop below
    // fires one step-complete callback instead of 100.
    if (pass - m_pass > kMaxPassesPerGoto) {
      m_pass = pass - 1;
      MoveTo(LocalOf(m_pass, 0.0), false);
    }
    while (m_pass < pass) {
      MoveTo(LocalOf(m_pass, m_duration), callbacks);
      Fire(m_onStepComplete);
      if (m_killed) return;
      ++m_pass;
      if (m_loopType == LoopType::Restart) {
        MoveTo(0.0, false);
        m_local = -1.0;  // the new pass begins from before its start again
      }
    }
  }
  m_pass = pass;
  MoveTo(LocalOf(pass, passTime), callbacks);
  if (m_killed) return;
  Fire(m_onUpdate);
  if (m_killed) return;
  m_complete = completing;
  // The loop above covers only earlier passes; the last one reports its step here.
  if (completing) {
    Fire(m_onStepComplete);
    if (m_killed) return;
    Fire(m_onComplete);
  }
}

void Tween::Complete() {
  if (m_killed || m_complete) return;
  if (m_loops >= 0) {
    Goto(std::max(m_elapsed, m_delay + m_duration * m_loops), true);
    return;
  }
  if (!Begin()) return;
  m_elapsed = std::max(m_elapsed, m_delay);
  MoveTo(m_duration, true);
  if (m_killed) return;
  Fire(m_onUpdate);
  if (m_killed) return;
  m_complete = true;
  Fire(m_onComplete);
}

void Tween::Rewind(bool includeDelay) {
  if (m_killed) return;
  // `m_started` stays set, so a replay neither captures the start values nor fires the start
  // callback again.
  if (m_started) MoveTo(0.0, false);
  m_local = -1.0;
  m_pass = 0;
  m_complete = false;
  m_elapsed = includeDelay ? 0.0 : m_delay;
  m_paused = true;
}

void Tween::Kill() {
  if (m_killed) return;
  // Fires before the flag is set, since `Fire` ignores a killed tween.
  Fire(m_onKill);
  m_killed = true;
  OnKilled();
}

}  // namespace engine
