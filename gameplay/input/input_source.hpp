#pragma once

namespace yolkrise {

/// Turns the engine's raw input into the state of the game's one control, once per frame.
class IInputSource {
 public:
  virtual ~IInputSource() = default;
  /// The per-frame step.
  virtual void Update() = 0;
  virtual void ResetInput() = 0;
  virtual bool DidEngagePrimaryThisFrame() = 0;
  virtual bool IsPrimaryEngaged() const = 0;
  virtual bool DidReleasePrimaryThisFrame() = 0;
  /// True once per release, however many frames later it is asked.
  virtual bool DidReleasePrimaryInPreviousFrames() = 0;
};

/// The part both sources share: engaged until released, each release remembered once.
class PrimaryControlSource : public IInputSource {
 public:
  /// A release first, then an engagement: a new press in the frame of a release takes over.
  void Update() override {
    if (DidReleasePrimaryThisFrame()) {
      m_isEngaged = false;
      m_wasReleased = true;
    }
    if (DidEngagePrimaryThisFrame()) m_isEngaged = true;
  }
  /// The control reads released until it is engaged anew.
  void ResetInput() override { m_isEngaged = false; }
  bool IsPrimaryEngaged() const override { return m_isEngaged; }
  bool DidReleasePrimaryInPreviousFrames() override {
    if (!m_wasReleased) return false;
    m_wasReleased = false;
    return true;
  }

 protected:
  bool m_isEngaged = false;
  bool m_wasReleased = false;
};

}  // namespace yolkrise
