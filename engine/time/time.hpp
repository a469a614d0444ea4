#pragma once

#include <cstdint>

namespace engine {

/// The virtual clock of a world. Nothing reads the wall clock: a frame advances time by
/// exactly the delta it is stepped with, so tests and the headless mode are repeatable.
class Time {
 public:
  /// Scaled seconds of this frame; the fixed step while a fixed step runs.
  double DeltaTime() const { return m_inFixedStep ? m_fixedDeltaTime : m_deltaTime; }
  double UnscaledDeltaTime() const { return m_unscaledDeltaTime; }
  /// Scaled seconds since the world started (the fixed-step time during a fixed step).
  double TimeSinceStart() const { return m_inFixedStep ? m_fixedTime : m_time; }
  double UnscaledTime() const { return m_unscaledTime; }
  double RealtimeSinceStartup() const { return m_unscaledTime; }
  double FixedDeltaTime() const { return m_fixedDeltaTime; }
  double FixedTime() const { return m_fixedTime; }
  double TimeScale() const { return m_timeScale; }
  std::uint64_t FrameCount() const { return m_frameCount; }
  bool InFixedStep() const { return m_inFixedStep; }
  int TargetFrameRate() const { return m_targetFrameRate; }

  void SetTimeScale(double scale) { m_timeScale = scale < 0.0 ? 0.0 : scale; }
  void SetFixedDeltaTime(double dt) { m_fixedDeltaTime = dt > 0.0 ? dt : m_fixedDeltaTime; }
  void SetTargetFrameRate(int fps) { m_targetFrameRate = fps; }
  /// Upper bound of scaled time one frame may feed into the fixed steps (catch-up cap).
  double MaximumDeltaTime() const { return m_maximumDeltaTime; }

 private:
  friend class World;
  double m_deltaTime = 0.0;
  double m_unscaledDeltaTime = 0.0;
  double m_time = 0.0;
  double m_unscaledTime = 0.0;
  double m_fixedDeltaTime = 0.02;
  double m_fixedTime = 0.0;
  double m_fixedAccumulator = 0.0;
  double m_timeScale = 1.0;
  double m_maximumDeltaTime = 1.0 / 3.0;
  std::uint64_t m_frameCount = 0;
  bool m_inFixedStep = false;
  int m_targetFrameRate = 60;
};

}  // namespace engine
