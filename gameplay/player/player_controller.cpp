/*
 * Runs the bird through a run: start, laying eggs, fever and shooting, death or win, revive and
 * reset. Update polls the input and starts egg routines, while the collision handler, the fever
 * event and the game flow call in from outside. m_currentSpeed is the shared forward speed, handed
 * to the physics script and to the eggs in m_currentEggs. CanSpawnEggs, m_isDead and
 * m_hasFallenOff gate the phases, so a new run needs the reset methods before StartGame.
 */
#include "gameplay/player/player_controller.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <iterator>
#include <span>
#include <string_view>

#include "core/config/shared_app_config.hpp"
#include "core/effects/particles_component.hpp"
#include "core/device/haptics_utility.hpp"
#include "core/facades/quality_service.hpp"
#include "core/facades/sound_service.hpp"
#include "core/logging/log_utility.hpp"
#include "core/runtime/game_manager_facade.hpp"
#include "engine/loop/world.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "gameplay/bullets/bullet_controller.hpp"
#include "gameplay/bullets/bullet_pool_utility.hpp"
#include "gameplay/camera/camera_bounds_helper.hpp"
#include "gameplay/camera/render_camera_component.hpp"
#include "gameplay/collision/tag_rules.hpp"
#include "gameplay/collision/tagged_object.hpp"
#include "gameplay/eggs/egg_controller.hpp"
#include "gameplay/eggs/egg_pool_utility.hpp"
#include "gameplay/fever/fever_mode_utility.hpp"
#include "gameplay/game_state/game_state_utility.hpp"
#include "gameplay/game_state/run_reports.hpp"
#include "gameplay/ghosts/player_ghost_utility.hpp"
#include "gameplay/input/input_manager_component.hpp"
#include "gameplay/input/input_utility.hpp"
#include "gameplay/physics/stack_weights.hpp"
#include "gameplay/player/shooty_bar_utility.hpp"
#include "gameplay/pooling/poolable_object.hpp"
#include "gameplay/reset/reset_manager_facade.hpp"

namespace yolkrise {

namespace {

const SharedAppConfig* Config() { return SharedAppConfig::LocalConfig(); }

}  // namespace

engine::Routine PlayerController::InitialiseComponent() {
  ResetManagerFacade::AddComponentToReset(&GetGameObject());
  RunReports::PlayerInitialised.Raise(this);
  m_initialPosition = GetTransform().Position();
  if (YolkyPhysicsScript* physics = Physics.Get()) {
    physics->SetGravityModifier(FloatVariable::ValueOf(GravityModifier));
    // The bird hangs at its start without gravity until StartGameRoutine switches it on.
    physics->SetGravityEnabled(false);
  }
  m_currentSpeed = HorizontalSpeedValue();
  // Both waits are built once here and awaited again for each egg and each volley.
  m_eggSpawnWait = engine::WaitForSeconds{EggSpawnInterval};
  m_bulletSpawnWait = engine::WaitForSeconds{BulletSpawnInterval};
  co_return;
}

float PlayerController::HorizontalSpeedValue() const { return FloatVariable::ValueOf(HorizontalSpeed); }

void PlayerController::OnEnable() {
  StopSmokeTrail();
  m_eggLayAssist.Init(this);
  FeverModeUtility::FeverModeActivity().Add(FeverActivityHandler::Bind<&PlayerController::HandleFeverModeActivity>(this));
}

void PlayerController::OnDisable() {
  m_eggLayAssist.Deinit();
  // The binding must name the same method and object as the one added in OnEnable, or the handler
  // would stay subscribed.
  FeverModeUtility::FeverModeActivity().Remove(FeverActivityHandler::Bind<&PlayerController::HandleFeverModeActivity>(this));
}

void PlayerController::Update() {
  if (!vantrel::runtime::GameManagerFacade::IsInitialized()) return;
  // This runs before the death check on purpose: a bird already killed by a hit can still drop out
  // of view and has to be frozen then.
  CheckFellBelowCamera();
  if (GameStateUtility::IsInDeathState()) return;
  if (InputUtility::IsLayEggControlPressed()) TryLayEgg();
  if (const YolkyPhysicsScript* physics = Physics.Get(); physics && !physics->IsGrounded()) StopSmokeTrail();
  UpdateTightSpaceState();
}

void PlayerController::CheckFellBelowCamera() {
  if (m_hasFallenOff) return;
  const engine::Camera* camera = RenderCameraComponent::MainCamera();
  if (!camera) return;
  if (GetTransform().Position().y >= CameraBoundsHelper::CameraLowerBound(camera).y - kFallOffMargin) return;
  HandlePlayerDeath();
  if (YolkyPhysicsScript* physics = Physics.Get()) physics->SetIsEnabled(false);
  // Switching off the physics script is not enough after KnockBack, which leaves the body dynamic
  // and falling under the engine's gravity; the constraints stop that as well.
  if (engine::Rigidbody2D* body = Body.Get()) body->SetConstraints(engine::RigidbodyConstraints2D::FreezeAll);
  // Keeps the block above from running again until ResetAfterSceneReload clears the flag.
  m_hasFallenOff = true;
}

bool PlayerController::HasTerrainInDirection(engine::Vec2 offset) {
  const engine::Collider2D* collider = Collider.Get();
  if (!collider) return false;
  // The offset gives both the direction and the reach of the cast: (0, 0.5) looks half a unit up.
  const int count = collider->Cast(offset.Normalized(), engine::ContactFilter2D{}, std::span(m_terrainHits), offset.Length());
  for (int i = 0; i < count; ++i) {
    const engine::Collider2D* hit = m_terrainHits[static_cast<std::size_t>(i)].collider;
    const TaggedObject* tagged = hit ? hit->GetGameObject().GetComponent<TaggedObject>() : nullptr;
    // Objects without tags, and tagged ones that are not terrain, do not end the search; the hits
    // behind them still count.
    if (!tagged) continue;
    // A spike before any other terrain does not count: the bird may lay below spikes.
    if (tagged->HasTag(ObjectTag::TerrainSpike)) return false;
    if (TagRules::IsTerrain(tagged)) return true;
  }
  return false;
}

bool PlayerController::IsBelowCameraTop() const {
  const engine::Camera* camera = RenderCameraComponent::MainCamera();
  if (!camera) return true;
  // One unit of room is needed above the bird: with the upper edge at 5, a bird at 3.9 may lay and
  // one at 4.0 may not. Without a camera the height sets no limit.
  return GetTransform().Position().y + 1.0f < CameraBoundsHelper::CameraUpperBound(camera).y;
}

bool PlayerController::CanLayEgg() {
  // The cast covers the same lift that SpawnEggImpl gives the body, (0, 1) plus SpawnOffset, so
  // the two have to change together. The flag is tested first, which saves the cast while laying
  // is closed.
  return CanSpawnEggs && !HasTerrainInDirection(engine::Vec2{0.0f, 1.0f} + SpawnOffset) && IsBelowCameraTop();
}

void PlayerController::TryLayEgg() {
  // The stored handle paces a held control: SpawnEggImpl clears it after the spawn wait, and only
  // then can the next egg follow.
  if (m_eggRoutine || !CanLayEgg()) return;
  m_eggRoutine = SpawnEgg();
}

engine::RoutineHandle PlayerController::SpawnEgg() {
  // The held control waits for its own egg routine (TryLayEgg); the assist lays at once,
  // within its window after the player's egg, beside a routine that may still run.
  m_eggLaid.Raise();
  // Laying an egg, like gluing to the stack, lets the next fever landing count again.
  m_feverLandingCounted = false;
  // The start of the assist window; an assisted egg moves it too, since it comes through here as
  // well.
  m_lastTimeEggWasLaid = static_cast<float>(GetGameObject().GetWorld().GetTime().TimeSinceStart());
  return StartRoutine(SpawnEggImpl());
}

engine::Routine PlayerController::SpawnEggImpl() {
  // Clears the falling speed before the lift, so the bird does not carry it into its new place
  // above the egg.
  ResetGravityAndLoosen();
  PlayEggSpawnSound();
  engine::Rigidbody2D* body = Body.Get();
  // The position is read before the bird is lifted, because the egg takes the place the bird
  // leaves. With a zero SpawnOffset, a bird at (3, 2) goes to (3, 3) and the egg is requested at
  // (3, 2).
  const engine::Vec2 p = body ? body->Position() : GetTransform().Position().XY();
  if (body) body->SetPosition(p + engine::Vec2{0.0f, 1.0f} + SpawnOffset);
  m_isLayingEgg = true;
  // The last argument is the number of eggs tracked so far, 0 for the first, so it is taken before
  // the new egg is appended.
  const PoolableObject* poolable =
      EggPoolUtility::GetPoolableObject(p.x, p.y, true, static_cast<std::int32_t>(m_currentEggs.size()));
  EggController* egg = poolable ? dynamic_cast<EggController*>(poolable->ReferencedComponent.Get()) : nullptr;
  if (egg) {
    egg->UpdateHorizontalMovementAccel(EggsMoveOnSpawn ? m_currentSpeed : 0.0f);
    m_currentEggs.emplace_back(egg);
    // Pairs with the removal in HandleWillRemoveEgg. Eggs come from a pool, so a binding left
    // behind would still be there when the same egg is used again.
    egg->WillRemoveEgg().Add(EggRemovedHandler::Bind<&PlayerController::HandleWillRemoveEgg>(this));
  } else {
    vantrel::runtime::LogUtility::Warning("PlayerController: the egg pools handed out no egg.");
  }
  HapticsUtility::VibrateOnLayEgg();
  // The wait runs even when the pools gave no egg, so a held control does not retry on every
  // frame.
  co_await m_eggSpawnWait;
  m_isLayingEgg = false;
  m_eggRoutine = {};
}

void PlayerController::PlayEggSpawnSound() {
  // The key is made on the stack: a sound per egg laid allocates nothing.
  fmt::memory_buffer numbered;
  fmt::format_to(std::back_inserter(numbered), "SFX_InGame_EggSpawn{}", m_eggSoundIndex);
  // The key only points into the buffer, which therefore has to live until PlaySFX has been
  // called.
  std::string_view key(numbered.data(), numbered.size());
  if (SoundService::ContainsKey(key)) {
    ++m_eggSoundIndex;
  } else {
    // The count runs up until a number has no sound. With sounds 1 to 3, the index reaches 4,
    // sound 1 is played instead and the index is left at 1.
    m_eggSoundIndex = 1;
    key = "SFX_InGame_EggSpawn1";
    if (!SoundService::ContainsKey(key)) return;
  }
  SoundService::PlaySFX(key, 1.0f);
}

void PlayerController::HandleWillRemoveEgg(EggController& egg) {
  egg.WillRemoveEgg().Remove(EggRemovedHandler::Bind<&PlayerController::HandleWillRemoveEgg>(this));
  // This shrinks m_currentEggs, so an egg must not be removed from inside a loop over that list:
  // the loop's iterators would become invalid.
  std::erase_if(m_currentEggs, [&egg](const engine::Ref<EggController>& e) { return e.Id() == egg.GetInstanceId(); });
  if (m_currentEggs.empty())
    if (YolkyPhysicsScript* physics = Physics.Get()) physics->SetUnobstructable(false);
}

void PlayerController::ResetGravityAndLoosen() {
  // ResetGravity zeroes the vertical speed only; the gravity factor is changed by the loosening
  // that follows.
  if (YolkyPhysicsScript* physics = Physics.Get()) physics->ResetGravity();
  LooseFromStack();
}

void PlayerController::GlueToStack() {
  m_feverLandingCounted = false;
  if (YolkyPhysicsScript* physics = Physics.Get()) physics->SetGravityModifier(StackWeights::Stacked());
}

void PlayerController::LooseFromStack() {
  if (YolkyPhysicsScript* physics = Physics.Get()) physics->SetGravityModifier(StackWeights::Loose());
}

bool PlayerController::IsInTightSpace() {
  // Asked every frame; the bird mostly has open sky above it, so that cast goes first and
  // the one below is made only when it hits (a cast changes nothing it does not return).
  return HasTerrainInDirection({0.0f, 0.5f}) && HasTerrainInDirection({0.0f, -0.5f});
}

void PlayerController::UpdateTightSpaceState() {
  PlayerAnimationHandler* animation = AnimationHandler.Get();
  // A perfect landing takes precedence over the tight-space pose. Clearing the flag here lets the
  // pose come back afterwards if the bird is still squeezed in.
  if (m_isPerfectLandingShown) {
    if (animation) animation->ExitTightSpaceAnimation();
    m_isTightSpaceShown = false;
    return;
  }
  const bool tight = IsInTightSpace();
  // The animation is touched only when the state changes, although the casts are made on each
  // call.
  if (tight && !m_isTightSpaceShown) {
    if (animation) animation->ShowEnterTightSpaceAnimation();
    m_isTightSpaceShown = true;
  } else if (!tight && m_isTightSpaceShown) {
    if (animation) animation->ExitTightSpaceAnimation();
    m_isTightSpaceShown = false;
  }
}

void PlayerController::SetTargetSpeed(float speed) {
  if (YolkyPhysicsScript* physics = Physics.Get()) physics->SetTargetVelocity({speed, 0.0f});
}

void PlayerController::ToggleHorizontalMovement(bool on) {
  // Either direction drops the speed gained from landings back to the base value. The eggs keep
  // theirs; ResetSpeed is the one that updates them too.
  m_currentSpeed = HorizontalSpeedValue();
  if (on) {
    SetTargetSpeed(m_currentSpeed);
  } else {
    StopSmokeTrail();
    SetTargetSpeed(0.0f);
  }
}

void PlayerController::ToggleGravity(bool on) {
  if (YolkyPhysicsScript* physics = Physics.Get()) physics->SetGravityEnabled(on);
}

void PlayerController::ResetSpeed() {
  m_currentSpeed = HorizontalSpeedValue();
  SetTargetSpeed(m_currentSpeed);
  // The eggs get the same speed, so that the stack keeps pace with the bird.
  for (const engine::Ref<EggController>& egg : m_currentEggs)
    if (EggController* e = egg.Get()) e->UpdateHorizontalMovementAccel(m_currentSpeed);
}

void PlayerController::UpdateHorizontalMovementAccel() {
  const YolkyPhysicsScript* physics = Physics.Get();
  // A bird that has been halted is not set moving again by a landing.
  if (!physics || physics->TargetVelocity().x <= 0.0f) return;
  const SharedAppConfig* config = Config();
  float speed = m_currentSpeed;
  if (config && config->EnableFeatures.TieredShootyMode) {
    // The limit is tested before the increment is added. With a limit of 10 and an increment of 1,
    // a speed of 9.5 becomes 10.5 and then stays there.
    if (m_currentSpeed < config->GameConfig.TieredShootyModeMaxSpeed) speed += FeverModeUtility::PerfectLandingPlayerSpeedIncrement();
  } else {
    const float mult = config ? config->PhysicsConfig.PerfectLandingSpeedMult : 0.0f;
    // Computed from the base speed each time and not added up: a multiplier of 0.1, a count of 3
    // and a base of 5 give (0.3 + 1) * 5 = 6.5. Without a configuration the result is the base
    // speed.
    speed = (mult * static_cast<float>(FeverModeUtility::CurrentFeverModeTriggerCount()) + 1.0f) * HorizontalSpeedValue();
  }
  m_currentSpeed = speed;
  SetTargetSpeed(speed);
  vantrel::runtime::LogUtility::Verbose("-=-=-=-=-=->>> CURRENT SPEED: {0}", speed);
  for (const engine::Ref<EggController>& egg : m_currentEggs)
    if (EggController* e = egg.Get()) e->UpdateHorizontalMovementAccel(speed);
}

void PlayerController::HandleFeverTerrainActivate() {
  // One landing can bring several contacts; the flag lets only the first count until an egg is
  // laid or the bird glues to the stack.
  if (FeverModeUtility::IsFeverModeActive() || m_feverLandingCounted) return;
  RunReports::PlayerFeverIncrement.Raise();
  m_feverLandingCounted = true;
  UpdateHorizontalMovementAccel();
  // A landing during the animation neither restarts nor lengthens it.
  if (!m_perfectLandingRoutine) m_perfectLandingRoutine = StartRoutine(PerfectLandAnimate());
  PlaySmokeTrail();
}

engine::Routine PlayerController::PerfectLandAnimate() {
  if (PlayerAnimationHandler* animation = AnimationHandler.Get()) animation->ShowPerfectLandingAnimation();
  m_isPerfectLandingShown = true;
  co_await engine::WaitForSeconds{kPerfectLandingAnimationTime};
  if (PlayerAnimationHandler* animation = AnimationHandler.Get()) animation->ExitPerfectLandingAnimation();
  m_perfectLandingRoutine = {};
  m_isPerfectLandingShown = false;
}

void PlayerController::HandleFeverModeActivity(bool active, FeverModeTierData tier) {
  const SharedAppConfig* config = Config();
  const bool tiered = config && config->EnableFeatures.TieredShootyMode;
  if (active) {
    // The mini-game shoots from its start; its fever activation changes nothing here.
    if (CurrentGameType() == GameType::MiniGame) return;
    ShootyBarUtility::SetBarActive(true);
    StartShooting(tier.FeverModeTier);
    ShowAura(true);
    StartRoutine(LoadTieredAuraRoutine(tier.FeverModeTier));
    return;
  }
  // In tiered mode the end of fever keeps the speed that was reached and swaps the aura for the
  // trail. Otherwise the bird and its eggs return to the base speed.
  if (tiered) {
    EnableTrail(true);
    ShowAura(false);
  } else {
    ResetSpeed();
  }
  StopShooting();
}

void PlayerController::ShowAura(bool on) {
  if (vantrel::runtime::SkinnableDisplayComponent* aura = TieredShootyAuraEffectDisplayComponent.Get())
    if (engine::GameObject* shown = aura->CurrentDisplay()) shown->SetActive(on);
}

engine::Routine PlayerController::LoadTieredAuraRoutine(std::int32_t tier) {
  const SharedAppConfig* config = Config();
  if (!config || !config->EnableFeatures.TieredShootyMode) co_return;
  // The trail goes off even when there is no aura component to load into; it comes back when fever
  // ends in tiered mode.
  EnableTrail(false);
  vantrel::runtime::SkinnableDisplayComponent* aura = TieredShootyAuraEffectDisplayComponent.Get();
  if (!aura) co_return;
  co_await aura->LoadDisplayAsync(engine::AssetReference(fmt::format("{}{}", kAuraDisplayNamePrefix, tier)), false);
}

void PlayerController::HandlePlayerStartingState() {
  // The game flow marks a mini-game run by its game type and by the forced-shooting flag;
  // either one makes the bird shoot from the run's first frame.
  if (CurrentGameType() == GameType::MiniGame || ForceShootBullets) StartShooting(1);
}

void PlayerController::StartShooting(int count) {
  // Shooting that is already under way keeps its bullet count; a new count takes effect only after
  // StopShooting.
  if (m_shootingRoutine) return;
  m_shootingRoutine = StartRoutine(SpawnBullet(count));
}

engine::Routine PlayerController::SpawnBullet(int count) {
  const float spacing = count == 1 ? 0.0f : TieredShootyModeBulletOffsetY;
  // The count does not change inside the loop, so a positive one shoots until the routine is
  // stopped from outside, and zero or less shoots nothing.
  while (count > 0) {
    // Read again for each volley, because the bird has moved during the wait.
    const engine::Rigidbody2D* body = Body.Get();
    const engine::Vec2 origin = body ? body->Position() : GetTransform().Position().XY();
    for (int index = 0; index < count; ++index) {
      // Spreads the volley evenly around the bird, with neighbours two spacings apart. Three
      // bullets with a spacing of 0.2 sit at -0.4, 0 and +0.4 from its height.
      const float y = origin.y - spacing * static_cast<float>(count - 1) + 2.0f * spacing * static_cast<float>(index);
      PoolableObject* poolable = BulletPoolUtility::GetPoolableObject(origin.x, y);
      auto* bullet = poolable ? dynamic_cast<BulletController*>(poolable->ReferencedComponent.Get()) : nullptr;
      if (bullet) ApplySpreadAngle(count, index, *bullet);
    }
    co_await m_bulletSpawnWait;
  }
  m_shootingRoutine = {};
}

void PlayerController::ApplySpreadAngle(int count, int index, BulletController& bullet) const {
  if (count == 1 || !IsSpreadShootyModeEnabled()) return;
  // Only the first and the last bullet are turned; those between them are left as they are. With
  // two bullets both are turned.
  if (index == 0) {
    bullet.SetBulletAngle(kLowSpreadAngle.x, kLowSpreadAngle.y);
  } else if (index == count - 1) {
    bullet.SetBulletAngle(kHighSpreadAngle.x, kHighSpreadAngle.y);
  }
}

void PlayerController::StopShooting() {
  StopRoutine(m_shootingRoutine);
  m_shootingRoutine = {};
}

void PlayerController::DisableShootyBar() { ShootyBarUtility::SetBarActive(false); }

void PlayerController::PlaySmokeTrail() {
  if (!QualityService::ShowPlayerSmokeTrail()) return;
  if (ParticlesComponent* smoke = SmokeTrail.Get()) smoke->Play();
}

void PlayerController::StopSmokeTrail() {
  if (!QualityService::ShowPlayerSmokeTrail()) return;
  if (ParticlesComponent* smoke = SmokeTrail.Get()) smoke->Stop();
}

void PlayerController::StartGame() { StartRoutine(StartGameRoutine()); }

engine::Routine PlayerController::StartGameRoutine() {
  if (!m_isReviving)
    if (PlayerAnimationHandler* animation = AnimationHandler.Get()) animation->ShowStartFlipAnimation();
  ToggleHorizontalMovement(true);
  m_feverLandingCounted = m_isReviving;  // after a revive the first fever landing is not counted
  if (YolkyPhysicsScript* physics = Physics.Get()) {
    physics->SetGravityEnabled(true);
    physics->SetUnobstructable(false);
  }
  EnableTrail(true);
  if (ResetInputOnStart) {
    ResetInputOnStart = false;
    InputUtility::ResetInput();  // the touch that started the run lays no egg
  }
  // Laying opens one frame after the start, so CanLayEgg still refuses in the frame in which the
  // run begins.
  co_await engine::NextFrame();
  CanSpawnEggs = true;
}

void PlayerController::HandlePlayerDeath() {
  // Collisions, triggers and the fall check can all report the same death; only the first goes
  // through, until ResetAfterSceneReload clears the flag.
  if (m_isDead) return;
  m_isDead = true;
  if (PlayerRevivePositionHandler* revive = ReviveHandler.Get()) revive->CalculateRevivePosition();
  StopSmokeTrail();
  if (PlayerAnimationHandler* animation = AnimationHandler.Get()) animation->ShowDeathAnimation();
  m_isReviving = false;
  ToggleHorizontalMovement(false);
  DisableShootyBar();
  PlayerGhostUtility::CreateGhost(GetTransform().Position());
  FeverModeUtility::StopFeverMode();
  CanSpawnEggs = false;
  RunReports::PlayerDied.Raise();
  EggsMoveOnSpawn = true;
  m_eggSoundIndex = 1;
}

bool PlayerController::HandlePlayerTerrainCollision() {
  // Assist has to come first, because calling it is what lays the egg. In the other order, a false
  // m_isLayingEgg would skip the attempt.
  return m_eggLayAssist.Assist(GetTransform().Position()) && m_isLayingEgg;
}

void PlayerController::HandleWinGame() {
  // A winning bird keeps moving, at its base speed; only laying and shooting end here.
  ResetSpeed();
  CanSpawnEggs = false;
  m_isReviving = false;
  for (const engine::Ref<EggController>& egg : m_currentEggs)
    if (EggController* e = egg.Get()) e->SetWinFalling(true);
  if (PlayerRevivePositionHandler* revive = ReviveHandler.Get()) revive->ClearPassedCheckpoints();
  StopShootingAndIdle();
}

void PlayerController::HandlePlayerStateAfterWin() { StartRoutine(AfterWinRoutine()); }

engine::Routine PlayerController::AfterWinRoutine() {
  EnableTrail(false);
  if (PlayerAnimationHandler* animation = AnimationHandler.Get()) animation->ShowVictoryAnimation();
  co_await engine::WaitForSeconds{kVictoryAnimationTime};
  if (PlayerAnimationHandler* animation = AnimationHandler.Get()) animation->ResetToIdle();
  if (vantrel::runtime::SkinnableDisplayComponent* display = DisplayComponent.Get())
    if (engine::GameObject* shown = display->CurrentDisplay()) shown->GetTransform().SetLocalPosition({});
}

void PlayerController::StopShootingAndIdle() {
  DisableShootyBar();
  StopShooting();
  if (PlayerAnimationHandler* animation = AnimationHandler.Get()) animation->ResetToIdle();
}

void PlayerController::ResetBody() {
  StopShootingAndIdle();
  if (engine::Rigidbody2D* body = Body.Get()) {
    // A kinematic body goes on moving at whatever velocity it has, so the throw and the spin from
    // KnockBack must be zeroed.
    body->SetVelocity({});
    body->SetAngularVelocity(0.0f);
    body->SetBodyType(engine::RigidbodyType2D::Kinematic);
    body->SetGravityScale(0.0f);  // the physics script gives the bird its weight
    // Lifts the freeze that CheckFellBelowCamera put on a fallen bird.
    body->SetConstraints(engine::RigidbodyConstraints2D::None);
  }
  EnableTrail(false);
  m_currentSpeed = HorizontalSpeedValue();
}

void PlayerController::EnableTrail(bool on) {
  if (PlayerTrailHandler* trail = TrailHandler.Get()) trail->EnableTrailRenderer(on);
}

engine::GameObject* PlayerController::MainRenderer() const {
  if (engine::GameObject* cached = m_cachedMainRenderer.Get()) return cached;
  const vantrel::runtime::SkinnableDisplayComponent* display = DisplayComponent.Get();
  const engine::GameObject* shown = display ? display->CurrentDisplay() : nullptr;
  const auto* renderer = shown ? shown->GetComponentInChildren<engine::SpriteRenderer>(true) : nullptr;
  // An object that was found is kept for later calls; while there is none, each call searches
  // again.
  m_cachedMainRenderer = renderer ? &renderer->GetGameObject() : nullptr;
  return m_cachedMainRenderer.Get();
}

void PlayerController::ResetAfterSceneReload() {
  m_hasFallenOff = false;
  m_isDead = false;
  // Undoes the switch-off made when the bird fell out of view; without it the physics step would
  // do nothing in the next run.
  if (YolkyPhysicsScript* physics = Physics.Get()) physics->SetIsEnabled(true);
  GetTransform().SetRotation(0.0f);
  // KnockBack's spin can leave the bird tilted, so the transform and the body are both turned
  // upright and agree.
  if (engine::Rigidbody2D* body = Body.Get()) body->SetRotation(0.0f);
  if (vantrel::runtime::SkinnableDisplayComponent* display = DisplayComponent.Get())
    if (engine::GameObject* shown = display->CurrentDisplay()) shown->GetTransform().SetLocalPosition({});
  StopSmokeTrail();
}

void PlayerController::HandlePlayerWillRevive() {
  ResetBody();
  ResetAfterSceneReload();
  // Read by StartGameRoutine, which then leaves out the start flip; a death or a win clears it.
  m_isReviving = true;
}

void PlayerController::ResetPlayerObject() {
  ResetAfterSceneReload();
  ResetBody();
}

void PlayerController::ResetBeforeSceneReload() {
  if (YolkyPhysicsScript* physics = Physics.Get()) physics->SetGravityEnabled(false);
  ResetBody();
  StopRoutine(m_eggRoutine);
  StopRoutine(m_perfectLandingRoutine);
  StopShooting();
  // A routine stopped halfway does not reach its own last lines, so the handles and flags it would
  // have cleared are cleared here. Otherwise a leftover m_isPerfectLandingShown would keep the
  // tight-space pose off.
  m_eggRoutine = {};
  m_perfectLandingRoutine = {};
  m_isLayingEgg = false;
  m_isPerfectLandingShown = false;
  FeverModeUtility::StopFeverMode();
  ResetGravityAndLoosen();
  m_eggSoundIndex = 1;
  StopShootingAndIdle();
}

void PlayerController::HandleWillShowLevelBasicsTutorial(bool willShow) {
  ToggleHorizontalMovement(!willShow);
  if (willShow) {
    StopSmokeTrail();
  } else {
    PlaySmokeTrail();
  }
}

void PlayerController::SetInitialPosition(engine::Vec2 position) {
  // The depth stays as it was, since the new position has only x and y.
  m_initialPosition = {position.x, position.y, m_initialPosition.z};
  GetTransform().SetPosition(m_initialPosition);
  // The physics script moves the body and not the transform, so both are set to the same place.
  if (engine::Rigidbody2D* body = Body.Get()) body->SetPosition(position);
}

float PlayerController::EggLayAssistWindow() const {
  const SharedAppConfig* config = Config();
  // The fallback only guards this getter: without a configuration IsEggLayAssistEnabled is false,
  // and Assist returns before it asks for the window.
  return config ? config->GameConfig.EggLayAssistWindow : EggLayAssist::kDefaultWindow;
}

float PlayerController::EggLayAssistReset() const {
  const SharedAppConfig* config = Config();
  return config ? config->GameConfig.EggLayAssistReset : EggLayAssist::kDefaultReset;
}

bool PlayerController::IsEggLayAssistEnabled() const {
  const SharedAppConfig* config = Config();
  // The assist is also off during fever, when a side hit on ordinary terrain does not kill.
  return config && config->EnableFeatures.EggLayAssist && !FeverModeUtility::IsFeverModeActive();
}

bool PlayerController::IsSpreadShootyModeEnabled() const {
  const SharedAppConfig* config = Config();
  return config && config->EnableFeatures.SpreadShootyMode;
}

}  // namespace yolkrise
