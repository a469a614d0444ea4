#pragma once

namespace engine {

/// Holds SDL's video (and event) subsystem open while it lives; SDL counts the holders.
/// The headless form asks for the "dummy" driver, which needs no display.
class VideoSession {
 public:
  enum class Driver { Display, Dummy };
  explicit VideoSession(Driver driver);
  ~VideoSession();
  VideoSession(const VideoSession&) = delete;
  VideoSession& operator=(const VideoSession&) = delete;

  /// False (logged) when SDL could not start its video subsystem.
  bool Started() const { return m_started; }

 private:
  bool m_started = false;
};

}  // namespace engine
