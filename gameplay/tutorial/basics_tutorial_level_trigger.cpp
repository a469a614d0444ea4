/*
 * Links a trigger collider to the shared tutorial hint. Entering it keeps the player and turns the
 * hint on; Update then waits for the lay-egg press to turn it off, and both go through
 * ToggleLevelTutorial.
 */
#include "gameplay/tutorial/basics_tutorial_level_trigger.hpp"

#include "engine/physics/collider2d.hpp"
#include "gameplay/collision/tagged_object.hpp"
#include "gameplay/input/input_manager_component.hpp"
#include "gameplay/input/input_utility.hpp"
#include "gameplay/player/player_controller.hpp"
#include "gameplay/tutorial/basics_tutorial_manager.hpp"

namespace yolkrise {

void BasicsTutorialLevelTrigger::OnTriggerEnter2D(engine::Collider2D& other) {
  engine::GameObject& object = other.GetGameObject();
  const TaggedObject* tagged = object.GetComponent<TaggedObject>();
  PlayerController* player = object.GetComponent<PlayerController>();
  // The tag and the controller must sit on the very object that owns the collider.
  if (!tagged || !tagged->HasTag(ObjectTag::PlayerHead) || !player) return;
  m_player = player;
  ToggleLevelTutorial(true);
}

void BasicsTutorialLevelTrigger::Update() {
  if (m_showing && InputUtility::IsLayEggControlPressed()) ToggleLevelTutorial(false);
}

void BasicsTutorialLevelTrigger::ToggleLevelTutorial(bool show) {
  // The player is told even when no manager exists.
  PlayerController* player = m_player.Get();
  if (player) player->HandleWillShowLevelBasicsTutorial(show);
  m_showing = show;
  BasicsTutorialManager* manager = BasicsTutorialManager::Manager();
  if (!manager) return;
  if (!show) {
    manager->HideTutorial();
    return;
  }
  if (!player) return;
  const engine::Vec3 p = player->GetTransform().Position();
  // The manager adds its own offset to this place: a player at y 2.0 asks for 2.75.
  manager->ForceShowTutorial({p.x, p.y + kHeightOffset});
}

}  // namespace yolkrise
