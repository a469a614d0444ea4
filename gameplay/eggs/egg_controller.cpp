/*
 * Runs a pooled egg from hand-out to return. OnObjectSpawn restores speed, collider and gravity
 * and starts the skin load; Update takes the egg back once it is off screen and stops it in the
 * death state. Destruction goes from HandleEggDestroy, which waits for a loading skin, through
 * DestroyEgg and the break effect to RemoveEgg. Two flags link these steps: m_movementLocked holds
 * a stopped egg still until RemoveEgg clears it, and m_removed turns further removals away until
 * the next hand-out.
 */
#include "gameplay/eggs/egg_controller.hpp"

#include "core/effects/particles_component.hpp"
#include "core/facades/error_logger.hpp"
#include "core/facades/quality_service.hpp"
#include "core/logging/log_utility.hpp"
#include "engine/loop/world.hpp"
#include "gameplay/camera/camera_bounds_helper.hpp"
#include "gameplay/camera/render_camera_component.hpp"
#include "gameplay/eggs/egg_display_controller.hpp"
#include "gameplay/eggs/egg_pool_base.hpp"
#include "gameplay/fever/fever_mode_utility.hpp"
#include "gameplay/game_state/game_state_utility.hpp"
#include "gameplay/game_state/run_reports.hpp"
#include "gameplay/physics/stack_weights.hpp"
#include "gameplay/reset/reset_manager_facade.hpp"

namespace yolkrise {

namespace {

}  // namespace

void EggController::Awake() {
  if (YolkyPhysicsScript* physics = Physics.Get()) physics->SetGravityModifier(FloatVariable::ValueOf(GravityModifier));
  // After a scene reload and after a completed revive every egg goes back to its pool.
  ResetManagerFacade::AddComponentToReset(&GetGameObject());
}

void EggController::OnEnable() {
  // A reused egg may still carry the stacked weight or a running trail from its last use, so both
  // are put back here.
  LooseFromStack();
  StopSmokeTrail();
}

void EggController::OnObjectSpawn() {
  // Makes the egg removable again; until this is cleared RemoveEgg returns at once.
  m_removed = false;
  YolkyPhysicsScript* physics = Physics.Get();
  if (physics) physics->ResetGravity();
  // Records the speed without passing it to the physics; ToggleHorizontalMovement and
  // UpdateHorizontalMovementAccel do that.
  m_currentSpeed = FloatVariable::ValueOf(HorizontalSpeed);
  if (engine::Collider2D* collider = EggCollider2D.Get()) collider->SetEnabled(true);
  if (physics) {
    physics->SetGravityEnabled(true);
    physics->SetUnobstructable(false);
  }
  // An egg made after the skin was chosen (the pool grew or topped itself up) has no look
  // yet: it takes the current one from its pool.
  if (!m_skinAsset)
    if (const EggPoolBase* pool = GetGameObject().GetComponentInParent<EggPoolBase>()) SetSkin(pool->SkinFor(*this));
  if (vantrel::runtime::SkinnableDisplayComponent* display = SkinnableDisplay.Get())
    StartRoutine(display->LoadDisplayAsync(m_skinAsset, false));
}

void EggController::Update() {
  if (!IsInsideCameraBounds()) RemoveEgg();
  if (GameStateUtility::IsInDeathState()) {
    // Runs again on each frame of the death state, which is harmless: the target velocity stays
    // zero and the lock stays set.
    StopMovementForGood();
  } else if (const YolkyPhysicsScript* physics = Physics.Get(); physics && !physics->IsGrounded()) {
    // An egg in the air leaves no trail; its next landing on terrain starts the trail again
    // through the AboveTerrain reaction.
    StopSmokeTrail();
  }
}

bool EggController::IsInsideCameraBounds() const {
  const engine::Camera* camera = RenderCameraComponent::MainCamera();
  if (!camera) return true;  // no view, so nothing is off screen
  const engine::Vec3 lower = CameraBoundsHelper::CameraLowerBound(camera);
  const engine::Vec3 position = GetTransform().Position();
  // Only the lower and left edges count, so an egg above or to the right of the view is kept. With
  // a lower bound of y = -5 and the margin of 1, the egg stays at y = -5.9 and is removed at y =
  // -6.
  return position.y > lower.y - kOffScreenMargin && position.x > lower.x - kOffScreenMargin;
}

void EggController::UpdateHorizontalMovementAccel(float speed) {
  if (m_movementLocked) return;
  m_currentSpeed = speed;
  if (YolkyPhysicsScript* physics = Physics.Get()) physics->SetTargetVelocity({speed, 0.0f});
}

void EggController::ToggleHorizontalMovement(bool on) {
  YolkyPhysicsScript* physics = Physics.Get();
  if (on) {
    // Reads the configured speed again, so a value set earlier by UpdateHorizontalMovementAccel is
    // dropped.
    m_currentSpeed = FloatVariable::ValueOf(HorizontalSpeed);
    if (physics) physics->SetTargetVelocity({m_currentSpeed, 0.0f});
  } else {
    StopSmokeTrail();
    if (physics) physics->SetTargetVelocity({0.0f, 0.0f});
  }
}

void EggController::StopMovementForGood() {
  ToggleHorizontalMovement(false);
  // Without the lock, the next UpdateHorizontalMovementAccel call would set a stopped egg moving
  // again.
  m_movementLocked = true;
}

void EggController::HandleTerrainSideCollision() { StopMovementForGood(); }

void EggController::HandleEggDestroy(bool explode) {
  vantrel::runtime::SkinnableDisplayComponent* display = SkinnableDisplay.Get();
  if (display && display->IsLoading()) {
    // The break must show on the loaded skin: it happens once the load ends. A load that
    // fails drops its finished-loading subscribers uncalled, so the failure is heard too:
    // an egg without its look must still break and go back to its pool.
    ForgetDeferredDestroy();
    // The earlier subscription was just removed, so several hits during one load leave a single
    // pending break. The cast picks the overload without arguments, which the handler type needs.
    const Handler destroy = Handler::Bind<static_cast<void (EggController::*)()>(&EggController::HandleEggDestroy)>(this);
    display->CurrentSkinDidFinishedLoading().Add(destroy);
    display->CurrentSkinDidFailLoading().Add(destroy);
    return;
  }
  DestroyEgg(explode);
}

void EggController::ForgetDeferredDestroy() {
  if (vantrel::runtime::SkinnableDisplayComponent* display = SkinnableDisplay.Get()) {
    // Must name the same overload that HandleEggDestroy subscribed, or the removal would not match
    // it.
    const Handler destroy = Handler::Bind<static_cast<void (EggController::*)()>(&EggController::HandleEggDestroy)>(this);
    display->CurrentSkinDidFinishedLoading().Remove(destroy);
    display->CurrentSkinDidFailLoading().Remove(destroy);
  }
}

void EggController::DestroyEgg(bool explode) {
  using vantrel::analytics::ErrorLogger;
  // Collider and gravity go off first, so the broken egg neither touches anything nor falls while
  // its effect plays. OnObjectSpawn switches both on again. A missing part is logged and passed
  // over, so the remaining steps still run.
  if (engine::Collider2D* collider = EggCollider2D.Get()) {
    collider->SetEnabled(false);
  } else {
    ErrorLogger::LogError("Egg Collider is null");
  }
  if (YolkyPhysicsScript* physics = Physics.Get()) {
    physics->SetGravityEnabled(false);
    physics->SetUnobstructable(false);
  } else {
    ErrorLogger::LogError("Egg Physics is null");
  }
  StopMovementForGood();
  if (SkinnableDisplay) {
    ForgetDeferredDestroy();
  } else {
    ErrorLogger::LogError("Egg Skinnable Display is null");
  }
  EggDisplayController* displayController = DisplayController();
  if (!displayController) {
    // Without its look the egg cannot break visibly; it must still go back to its pool,
    // or it would stay in play, invisible, for good.
    ErrorLogger::LogError("Egg Display Controller is null");
    RemoveEgg();
    return;
  }
  // Subscribed before playing, because PlayEggBreakParticles raises this event at once when the
  // display has no effect. Added afterwards, the handler would miss it and the egg would not be
  // removed.
  displayController->EggBreakPartclesStopped().Add(Handler::Bind<&EggController::RemoveEgg>(this));
  if (explode) {
    displayController->PlayEggBreakParticles();
  } else {
    displayController->EnableMainDisplay(false);
    RemoveEgg();
  }
}

void EggController::RemoveEgg() {
  if (m_removed) return;
  // Goes out while IsRemoved is still false and before the pool is told, so subscribers can let go
  // of the egg before it is put away.
  m_willRemoveEgg.Raise(*this);
  PoolableObject* poolable = Poolable.Get();
  if (!poolable) {
    vantrel::runtime::LogUtility::Verbose("EggController - Poolable Component not set!");
    return;
  }
  // Every egg that leaves in fever mode or after the level end turns into a coin.
  if (FeverModeUtility::IsFeverModeActive() || GameStateUtility::IsInWinState()) RunReports::CoinCollected.Raise();
  // Both flags are settled before the pool hears of the removal. The lock has to be cleared here
  // because OnObjectSpawn does not touch it, and the next hand-out would start unable to
  // accelerate.
  m_removed = true;
  m_movementLocked = false;
  // A break still waiting for the skin would otherwise strike the egg's next life.
  ForgetDeferredDestroy();
  if (EggDisplayController* displayController = DisplayController())
    displayController->EggBreakPartclesStopped().Remove(Handler::Bind<&EggController::RemoveEgg>(this));
  poolable->PooledObjectRemove.Raise();
}

void EggController::SetSkin(engine::AssetReference asset) {
  m_skinAsset = std::move(asset);
  if (vantrel::runtime::SkinnableDisplayComponent* display = SkinnableDisplay.Get()) {
    const Handler loaded = Handler::Bind<&EggController::HandleDisplayLoaded>(this);
    // Removed before it is added, so two SetSkin calls without a load between them leave one
    // subscription.
    display->CurrentSkinDidFinishedLoading().Remove(loaded);
    display->CurrentSkinDidFinishedLoading().Add(loaded);
  }
}

void EggController::HandleDisplayLoaded() {
  vantrel::runtime::SkinnableDisplayComponent* display = SkinnableDisplay.Get();
  if (!display) return;
  engine::GameObject* shown = display->CurrentDisplay();
  // A load that ends without a display object clears the stored controller; DestroyEgg then
  // removes the egg without a break effect.
  m_displayController = shown ? shown->GetComponentInChildren<EggDisplayController>(true) : nullptr;
  // Runs once per SetSkin, which subscribes it again.
  display->CurrentSkinDidFinishedLoading().Remove(Handler::Bind<&EggController::HandleDisplayLoaded>(this));
}

EggDisplayController* EggController::DisplayController() const { return m_displayController.Get(); }

void EggController::SetWinFalling(bool falling) {
  if (YolkyPhysicsScript* physics = Physics.Get()) physics->SetUnobstructable(falling);
}

void EggController::LooseFromStack() {
  if (YolkyPhysicsScript* physics = Physics.Get())
    physics->SetGravityModifier(StackWeights::Loose());
}

void EggController::GlueToStack() {
  if (YolkyPhysicsScript* physics = Physics.Get())
    physics->SetGravityModifier(StackWeights::Stacked());
}

void EggController::PlaySmokeTrail() {
  if (!QualityService::ShowEggSmokeTrail()) return;
  if (ParticlesComponent* smoke = SmokeTrail.Get()) smoke->Play();
}

void EggController::StopSmokeTrail() {
  if (!QualityService::ShowEggSmokeTrail()) return;
  if (ParticlesComponent* smoke = SmokeTrail.Get()) smoke->Stop();
}

void EggController::HandleActivate() {
  SetEnabled(true);
  if (engine::Collider2D* collider = EggCollider2D.Get()) collider->SetEnabled(true);
  if (YolkyPhysicsScript* physics = Physics.Get()) physics->SetIsSimulated(true);
}

void EggController::HandleDeactivate() {
  SetEnabled(false);
  if (engine::Collider2D* collider = EggCollider2D.Get()) collider->SetEnabled(false);
  if (YolkyPhysicsScript* physics = Physics.Get()) physics->SetIsSimulated(false);
  // Moved only after collider and simulation are off, so the jump to the parking place causes no
  // contacts.
  GetTransform().SetPosition(kParkingPosition);
}

}  // namespace yolkrise
