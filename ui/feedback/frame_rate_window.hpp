#pragma once

namespace yolkrise {

/// Counts frames in windows of half a second of real time: when a frame passes the window's
/// end, the rate is the frames counted times two and the end moves on by exactly half a
/// second, so after a stall several short windows follow until it catches up.
class FrameRateWindow {
 public:
  static constexpr double kWindowSeconds = 0.5;

  /// The first window ends half a second after `now`.
  void Begin(double now) {
    m_frames = 0;
    m_windowEnd = now + kWindowSeconds;
  }
  /// Counts a frame at `now`; true when it closed a window (the rate is then new).
  bool Tick(double now) {
    ++m_frames;
    if (now <= m_windowEnd) return false;
    m_rate = m_frames * 2;
    m_frames = 0;
    m_windowEnd += kWindowSeconds;
    return true;
  }
  int Rate() const { return m_rate; }

 private:
  int m_frames = 0;
  double m_windowEnd = 0.0;
  int m_rate = 0;
};

}  // namespace yolkrise
