/*
 * Switches a component's whole game object on or off, skipping a component that is null or pending
 * destruction.
 */
#include "core/utility/activation_utility.hpp"

#include "engine/object/game_object.hpp"

namespace vantrel::runtime {

void ActivationUtility::SetSceneObjectActive(engine::Component* component, bool active) {
  if (!component || component->IsPendingDestroy()) return;
  component->GetGameObject().SetActive(active);
}

}  // namespace vantrel::runtime
