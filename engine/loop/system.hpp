#pragma once

namespace engine {

/// A part of the platform that the frame loop drives beside the components
/// (input, physics, tweens, drawing, scene loading). Hooks run in this order each frame.
class System {
 public:
  virtual ~System() = default;
  /// Start of the frame: collect input.
  virtual void OnInput() {}
  /// After the components' `FixedUpdate` of one fixed step: simulate and deliver contacts.
  virtual void OnFixedStep(double /*dt*/) {}
  /// After `Update`, before the routines.
  virtual void OnPostUpdate() {}
  /// After `LateUpdate` (cameras settle here).
  virtual void OnPostLateUpdate() {}
  virtual void OnRender() {}
  /// After the end-of-frame routines, before deferred destruction.
  virtual void OnEndOfFrame() {}
};

}  // namespace engine
