#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/config/game_float_variable.hpp"
#include "core/effects/particles_component.hpp"
#include "core/runtime/event.hpp"
#include "core/runtime/game_component.hpp"
#include "core/runtime/vantrel_behaviour.hpp"
#include "core/skins/skinnable_display_component.hpp"
#include "engine/math/vec.hpp"
#include "engine/object/ref.hpp"
#include "engine/physics/collider2d.hpp"
#include "engine/physics/raycast_hit.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "engine/scene/asset_ref.hpp"
#include "gameplay/fever/fever_mode_tier_data.hpp"
#include "gameplay/ghosts/player_revive_position_handler.hpp"
#include "gameplay/physics/yolky_physics_script.hpp"
#include "gameplay/player/egg_lay_assist.hpp"
#include "gameplay/player/player_animation_handler.hpp"
#include "gameplay/player/player_trail_handler.hpp"
#include "gameplay/reset/reset_interfaces.hpp"

namespace yolkrise {

class BulletController;
class EggController;

/// The bird. It flies right through its stacking physics script, lays an egg beneath
/// itself while the lay-egg control is held, keeps the eggs of its stack, switches its
/// weight between glued to the stack and loose, and carries out death, win and the resets
/// around scene reloads. The game flow drives it; the collision handler reports its
/// contacts to it.
class PlayerController : public vantrel::runtime::VantrelBehaviour,
                         public vantrel::runtime::IGameComponent,
                         public IEggLayAssistHandler,
                         public IResetBeforeSceneReload,
                         public IResetAfterSceneReload {
  ENGINE_COMPONENT("PlayerController")
 public:
  static constexpr float kPerfectLandingAnimationTime = 1.0f;
  static constexpr float kVictoryAnimationTime = 1.55f;
  static constexpr float kFallOffMargin = 3.0f;
  /// The shown display of the fever aura is named this followed by the tier.
  static constexpr const char* kAuraDisplayNamePrefix = "TieredShootyAuraEffect";
  /// Vertical speed and rotation of the lowest and the highest bullet of a spread volley.
  static constexpr engine::Vec2 kLowSpreadAngle{-5.0f, -20.0f};
  static constexpr engine::Vec2 kHighSpreadAngle{5.0f, 20.0f};

  // Scene data.
  engine::Ref<YolkyPhysicsScript> Physics;
  engine::Ref<ParticlesComponent> SmokeTrail;
  engine::Ref<engine::Collider2D> Collider;
  engine::Ref<engine::Rigidbody2D> Body;
  engine::Ref<PlayerAnimationHandler> AnimationHandler;
  engine::Ref<vantrel::runtime::SkinnableDisplayComponent> DisplayComponent;
  engine::Ref<PlayerTrailHandler> TrailHandler;
  engine::Ref<PlayerRevivePositionHandler> ReviveHandler;
  engine::Ref<vantrel::runtime::SkinnableDisplayComponent> TieredShootyAuraEffectDisplayComponent;
  /// Vertical spacing unit of a volley of several bullets.
  float TieredShootyModeBulletOffsetY = 0.215f;
  bool CanSpawnEggs = false;
  /// Pause between two volleys.
  float BulletSpawnInterval = 0.2f;
  /// Minimum time from one egg to the next.
  float EggSpawnInterval = 0.25f;
  engine::AssetRef<FloatVariable> HorizontalSpeed;
  engine::AssetRef<FloatVariable> GravityModifier;
  /// Extra displacement of the bird when it lays an egg.
  engine::Vec2 SpawnOffset{};

  // Written and read by the game flow and the tutorials.
  bool ResetInputOnStart = false;
  bool ForceShootBullets = false;
  bool DidFinishEggBreakingAnimation = false;
  /// A new egg gets the bird's speed; when false it gets speed 0.
  bool EggsMoveOnSpawn = true;

  /// The eggs of the stack, oldest first.
  const std::vector<engine::Ref<EggController>>& CurrentEggs() const { return m_currentEggs; }
  /// Raised each time an egg is laid.
  vantrel::runtime::Event<>& EggLaid() { return m_eggLaid; }
  float CurrentSpeed() const { return m_currentSpeed; }
  bool IsDead() const { return m_isDead; }
  bool IsLayingEgg() const { return m_isLayingEgg; }

  /// Registers with the reset manager and the game flow, takes the speed and gravity.
  engine::Routine InitialiseComponent() override;

  void StartGame();
  /// Run by the game flow when a run starts and when a level has loaded: a mini-game
  /// (or a run the game flow asks to shoot) fires single bullets from its first frame.
  void HandlePlayerStartingState();
  /// Fires volleys of `count` bullets every `BulletSpawnInterval` until shooting stops;
  /// nothing while a volley routine already runs.
  void StartShooting(int count);
  bool IsShooting() const { return static_cast<bool>(m_shootingRoutine); }
  void ToggleHorizontalMovement(bool on);
  void ToggleGravity(bool on);
  void HandleWinGame();
  void HandlePlayerStateAfterWin();
  void HandlePlayerWillRevive();
  void ResetBeforeSceneReload() override;
  void ResetAfterSceneReload() override;
  void ResetPlayerObject();
  void HandleWillShowLevelBasicsTutorial(bool willShow);
  /// Once per life: the bird stops, fever ends and the game flow learns of the death.
  void HandlePlayerDeath();
  /// A side hit on terrain is forgiven when an assisted egg lifts the bird.
  bool HandlePlayerTerrainCollision();
  /// A landing on fever terrain: counted at most once between two eggs, never in fever mode.
  void HandleFeverTerrainActivate();
  void GlueToStack();
  void LooseFromStack();
  void PlaySmokeTrail();
  void StopSmokeTrail();
  void UpdateHorizontalMovementAccel();

  /// The object of the shown skin's main sprite; none while no skin is shown.
  engine::GameObject* MainRenderer() const;

  engine::Vec2 InitialPosition() const { return m_initialPosition.XY(); }
  /// Stores the position and moves the bird there.
  void SetInitialPosition(engine::Vec2 position);

  // IEggLayAssistHandler
  float LastTimeEggWasLaid() const override { return m_lastTimeEggWasLaid; }
  float EggLayAssistWindow() const override;
  float EggLayAssistReset() const override;
  bool IsEggLayAssistEnabled() const override;
  /// The spread-shooting feature switch; off when the configuration cannot be read.
  bool IsSpreadShootyModeEnabled() const;
  /// Lays an egg now. The held control lays its next egg only when the previous egg's
  /// routine has ended; the assist may lay beside it.
  engine::RoutineHandle SpawnEgg() override;
  engine::RoutineHandle StartAssistRoutine(engine::Routine routine) override { return StartRoutine(std::move(routine)); }

  template <class V>
  friend void Fields(V& v, PlayerController& c) {
    v("Physics", c.Physics);
    v("SmokeTrail", c.SmokeTrail);
    v("Collider", c.Collider);
    v("Rigidbody", c.Body);
    v("PlayerAnimationHandler", c.AnimationHandler);
    v("DisplayComponent", c.DisplayComponent);
    v("TrailHandler", c.TrailHandler);
    v("ReviveHandler", c.ReviveHandler);
    v("TieredShootyAuraEffectDisplayComponent", c.TieredShootyAuraEffectDisplayComponent);
    v("TieredShootyModeBulletOffsetY", c.TieredShootyModeBulletOffsetY);
    v("CanSpawnEggs", c.CanSpawnEggs);
    v("BulletSpawnInterval", c.BulletSpawnInterval);
    v("EggSpawnInterval", c.EggSpawnInterval);
    v("HorizontalSpeed", c.HorizontalSpeed);
    v("GravityModifier", c.GravityModifier);
    v("SpawnOffset", c.SpawnOffset);
  }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  using FeverActivityHandler = vantrel::runtime::Delegate<void(bool, FeverModeTierData)>;
  using EggRemovedHandler = vantrel::runtime::Delegate<void(EggController&)>;

  float HorizontalSpeedValue() const;
  void CheckFellBelowCamera();
  bool HasTerrainInDirection(engine::Vec2 offset);
  bool CanLayEgg();
  bool IsBelowCameraTop() const;
  bool IsInTightSpace();
  void UpdateTightSpaceState();
  void TryLayEgg();
  engine::Routine SpawnEggImpl();
  void PlayEggSpawnSound();
  void ResetGravityAndLoosen();
  void HandleWillRemoveEgg(EggController& egg);
  void ResetSpeed();
  void SetTargetSpeed(float speed);
  void HandleFeverModeActivity(bool active, FeverModeTierData tier);
  engine::Routine SpawnBullet(int count);
  void ApplySpreadAngle(int count, int index, BulletController& bullet) const;
  engine::Routine LoadTieredAuraRoutine(std::int32_t tier);
  void ShowAura(bool on);
  void StopShooting();
  void DisableShootyBar();
  engine::Routine PerfectLandAnimate();
  engine::Routine StartGameRoutine();
  engine::Routine AfterWinRoutine();
  void ResetBody();
  void StopShootingAndIdle();

  void EnableTrail(bool on);

  std::vector<engine::Ref<EggController>> m_currentEggs;
  mutable engine::Ref<engine::GameObject> m_cachedMainRenderer;
  vantrel::runtime::Event<> m_eggLaid;
  float m_currentSpeed = 5.0f;
  engine::RoutineHandle m_eggRoutine;
  engine::RoutineHandle m_perfectLandingRoutine;
  engine::RoutineHandle m_shootingRoutine;
  engine::WaitForSeconds m_eggSpawnWait;
  engine::WaitForSeconds m_bulletSpawnWait;
  int m_eggSoundIndex = 1;
  bool m_feverLandingCounted = false;
  bool m_isTightSpaceShown = false;
  bool m_isPerfectLandingShown = false;
  bool m_isReviving = false;
  bool m_isDead = false;
  bool m_isLayingEgg = false;
  bool m_hasFallenOff = false;
  float m_lastTimeEggWasLaid = 0.0f;
  engine::Vec3 m_initialPosition{};
  EggLayAssist m_eggLayAssist;
  std::array<engine::RaycastHit2D, 10> m_terrainHits{};
};

}  // namespace yolkrise
