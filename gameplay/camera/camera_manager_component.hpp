#pragma once

#include "core/runtime/game_component.hpp"
#include "core/runtime/vantrel_behaviour.hpp"
#include "engine/camera/follow_camera.hpp"
#include "engine/object/ref.hpp"
#include "gameplay/reset/reset_interfaces.hpp"

namespace yolkrise {

/// The thin layer over the follow camera: the zoom between the zoomed-out and zoomed-in lens
/// sizes (advanced in physics steps), the framing position and look-ahead, the noise gains
/// of a shake, and a jump to the bird after a revive.
class CameraManagerComponent : public vantrel::runtime::VantrelBehaviour,
                               public vantrel::runtime::IGameComponent,
                               public IResetAfterRevive {
  ENGINE_COMPONENT("CameraManagerComponent")
 public:
  /// Takes the follow camera's framing and noise stages and registers for the reset after a
  /// revive; ends in the same frame.
  engine::Routine InitialiseComponent() override;

  /// The framing's horizontal screen position; 0 and ignored writes before start-up. A write
  /// is clamped into 0..1.
  float ScreenX() const;
  void SetScreenX(float x);
  /// The framing's look-ahead time, under the same rules.
  float LookAheadTime() const;
  void SetLookAheadTime(float seconds);

  /// Starts the zoom from `ZoomOutValue` to `ZoomInValue`, one second at zoom speed 1.
  void ZoomIn();
  /// The zoomed-out size at once; a zoom-in still under way ends there.
  void ZoomOut();
  float ZoomProgress() const { return static_cast<float>(m_zoomProgress); }
  float ZoomOutValue() const { return m_zoomOutValue; }
  float ZoomInValue() const { return m_zoomInValue; }

  void SetAmplitudeGain(float gain);
  void SetFrequencyGain(float gain);

  /// Switches the follow camera's object off and on, so that it jumps to the bird instead of
  /// gliding there.
  void ResetAfterReviveCompleted() override;

  engine::FollowCamera* VirtualCamera() const { return m_virtualCamera.Get(); }

  template <class V>
  friend void Fields(V& v, CameraManagerComponent& c) {
    v("VirtualCamera", c.m_virtualCamera);
    v("ZoomOutValue", c.m_zoomOutValue);
    v("ZoomInValue", c.m_zoomInValue);
  }

 protected:
  void FixedUpdate() override;

 private:
  engine::Ref<engine::FollowCamera> m_virtualCamera;
  // The follow camera's framing and noise stages: the camera itself, once start-up took it.
  engine::Ref<engine::FollowCamera> m_stages;
  float m_zoomOutValue = 10.5f;
  float m_zoomInValue = 7.5f;
  // Summed in double: fifty float steps of 0.02 fall short of 1 and would take a 51st step.
  double m_zoomProgress = 1.0;
  double m_zoomSpeed = 1.0;
};

}  // namespace yolkrise
