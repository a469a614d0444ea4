/*
 * Lists the point's position once at start, while a trigger hit records the object itself, so the
 * bird's passed list can follow a point that moves or is destroyed.
 */
#include "gameplay/ghosts/revive_controller.hpp"

#include "engine/object/game_object.hpp"
#include "engine/physics/collider2d.hpp"
#include "gameplay/ghosts/player_revive_position_handler.hpp"
#include "gameplay/ghosts/revive_point_registry.hpp"

namespace yolkrise {

void ReviveController::Start() { RevivePointRegistry::AddRevivePoint(GetTransform().Position()); }

void ReviveController::OnTriggerEnter2D(engine::Collider2D& other) {
  if (auto* handler = other.GetGameObject().GetComponent<PlayerRevivePositionHandler>())
    handler->AddPassedCheckpoint(GetGameObject());
}

}  // namespace yolkrise
