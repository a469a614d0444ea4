/*
 * Asks the screen now showing for its main button or its rewarded offer, with null as the answer
 * when no such screen is up.
 */
#include "ui/screens/main_control.hpp"

#include "engine/object/game_object.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/selectable.hpp"
#include "gameplay/flow/game_flow_manager.hpp"
#include "gameplay/screens/base_ui_controller.hpp"

namespace yolkrise {

engine::GameObject* ShownControl(engine::GameObject* control) {
  // The null test must come first, since the later ones use the object.
  if (!control || !control->ActiveInHierarchy() || !engine::ui::CanvasGroup::AllowsInteraction(*control)) return nullptr;
  const auto* selectable = control->GetComponent<engine::ui::Selectable>();
  return selectable && selectable->IsInteractable() ? control : nullptr;
}

namespace {

const IMainControlScreen* ShownScreen() {
  const IGameScene* scene = GameFlowManager::GameScene();
  if (!scene) return nullptr;
  BaseUIController* screen = scene->CurrentUIController();
  // The title screen stands in only while the game is idle and no other screen is current.
  if (!screen && GameStateUtility::State == GameState::Idle) screen = scene->TitleScreenUIController();
  // The cast gives null both for no screen and for one without this interface, so callers need a
  // single test.
  return dynamic_cast<const IMainControlScreen*>(screen);
}

}  // namespace

engine::GameObject* ShownMainControl() {
  const IMainControlScreen* screen = ShownScreen();
  return screen ? screen->MainControl() : nullptr;
}

engine::GameObject* ShownRewardedOfferControl() {
  const IMainControlScreen* screen = ShownScreen();
  return screen ? screen->RewardedOfferControl() : nullptr;
}

}  // namespace yolkrise
