#pragma once

#include "core/runtime/vantrel_behaviour.hpp"
#include "engine/math/vec.hpp"
#include "engine/object/game_object.hpp"
#include "engine/object/ref.hpp"
#include "engine/physics/collider2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/routine/routine.hpp"
#include "gameplay/reset/reset_interfaces.hpp"

namespace yolkrise {

class TerrainController;
class MovementArrow;

/// A block that slides once along its offset when the bird reaches its trigger, and slides
/// back to its start when its piece is reset or the scene is reloaded.
class MovingTerrainController : public vantrel::runtime::VantrelBehaviour, public IResetBeforeSceneReload {
  ENGINE_COMPONENT("MovingTerrainController")

 public:
  /// Starts the move once; further calls do nothing until the next reset.
  void ActivateTerrain();
  engine::Routine MoveSmoothly();
  /// Stops a move, back to local zero, the block whole again; its active state is kept.
  void ResetTerrain();
  void ResetBeforeSceneReload() override { ResetTerrain(); }
  void DestroyTerrain();
  void SetTriggerDistance(float distance) { m_distanceBeforeTrigger = distance; }
  void SetTravelDiff(engine::Vec2 travel);

  bool IsActivated() const { return m_activated; }

  template <class V>
  friend void Fields(V& v, MovingTerrainController& c) {
    v("_TerrainObject", c.m_terrainObject);
    v("_TerrainController", c.m_terrainController);
    v("_TravelDiff", c.m_travelDiff);
    v("_TravelTime", c.m_travelTime);
    v("_TerrainTrigger", c.m_terrainTrigger);
    v("_DistanceBeforeTrigger", c.m_distanceBeforeTrigger);
    v("_PhantomLocationSprite", c.m_phantomLocationSprite);
    v("_MovementArrow", c.m_movementArrow);
  }

 protected:
  /// Registers with the reset manager, which resets it before a reload.
  void Awake() override;
  void OnDestroy() override;

 private:
  engine::Ref<engine::GameObject> m_terrainObject;
  engine::Ref<TerrainController> m_terrainController;
  engine::Vec2 m_travelDiff{};
  float m_travelTime = 0.0f;
  engine::Ref<engine::Collider2D> m_terrainTrigger;          // layout only
  float m_distanceBeforeTrigger = 0.0f;                      // written by the editing marker
  engine::Ref<engine::SpriteRenderer> m_phantomLocationSprite;  // layout only
  engine::Ref<MovementArrow> m_movementArrow;
  bool m_activated = false;
  engine::RoutineHandle m_runningMove;
};

}  // namespace yolkrise
