/*
 * Runs one pooled bullet through its flight. A spawn sets the body moving and opens the flight,
 * Update watches the right edge of the view, and RemoveBullet closes the flight by raising the
 * pool object's event. RemoveBullet itself neither stops nor parks the bullet; that is the work of
 * Deactivate.
 */
#include "gameplay/bullets/bullet_controller.hpp"

#include "engine/object/game_object.hpp"
#include "gameplay/camera/camera_bounds_helper.hpp"
#include "gameplay/camera/render_camera_component.hpp"
#include "gameplay/game_state/run_reports.hpp"

namespace yolkrise {

void BulletController::OnObjectSpawn() {
  if (auto* body = m_rigidbody.Get()) {
    body->SetRotation(0.0f);
    body->SetVelocity({m_speed, 0.0f});
  }
  // Opens RemoveBullet for the new flight; left true from the last one, it would block every later
  // return to the pool.
  m_removed = false;
  RunReports::BulletFired.Raise();
  // Showing the look that is already shown starts no load.
  if (vantrel::runtime::SkinnableDisplayComponent* display = m_skinnableDisplay.Get())
    StartRoutine(display->LoadDisplayAsync(m_skinAsset, false));
}

void BulletController::SetBulletAngle(float verticalSpeed, float rotation) {
  if (auto* body = m_rigidbody.Get()) {
    // OnObjectSpawn levels the bullet again, so an angle has to be set after the spawn to last.
    body->SetRotation(rotation);
    body->SetVelocity({m_speed, verticalSpeed});
  }
}

void BulletController::SetColliderEnabled(bool enabled) {
  if (auto* collider = m_boxCollider.Get()) collider->SetEnabled(enabled);
}

void BulletController::Activate() {
  SetEnabled(true);
  SetColliderEnabled(true);
}

void BulletController::Deactivate() {
  SetEnabled(false);
  SetColliderEnabled(false);
  if (auto* body = m_rigidbody.Get()) {
    body->SetVelocity({});
    body->SetRotation(0.0f);
  }
  GetTransform().SetPosition(kParkingPosition);
}

void BulletController::Update() {
  const engine::Camera* camera = RenderCameraComponent::MainCamera();
  if (camera == nullptr) return;
  // With the view's right edge at x = 12, the bullet goes once its x is above 13.
  if (GetTransform().Position().x > CameraBoundsHelper::CameraUpperBound(camera).x + kRemoveMargin) RemoveBullet();
}

void BulletController::RemoveBullet() {
  if (m_removed) return;
  PoolableObject* poolable = m_poolable.Get();
  if (poolable == nullptr) return;
  // Set before the event, so a listener that calls back in here cannot raise it twice. Without a
  // pool object the flag stays false, and a later call tries again.
  m_removed = true;
  poolable->PooledObjectRemove.Raise();
}

}  // namespace yolkrise
