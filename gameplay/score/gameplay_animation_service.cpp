/*
 * Passes the points on to the manager registered last; the ref is asked again at each call, and
 * when it gives none the points are dropped.
 */
#include "gameplay/score/gameplay_animation_service.hpp"

#include "gameplay/score/gameplay_animation_manager_component.hpp"

namespace yolkrise {

void GameplayAnimationService::Register(GameplayAnimationManagerComponent* manager) { s_manager = manager; }

void GameplayAnimationService::PlayerScored(std::int32_t points) {
  if (GameplayAnimationManagerComponent* manager = s_manager.Get()) manager->ShowScoreGain(points);
}

}  // namespace yolkrise
