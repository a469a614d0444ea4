/*
 * Answers the game's control queries by passing them to the registered manager's source, behind
 * one global enable switch. The switch only gates the queries: the manager's own update does not
 * look at it and keeps stepping the source.
 */
#include "gameplay/input/input_utility.hpp"

#include "engine/statics/static_reset.hpp"
#include "gameplay/input/input_manager_component.hpp"

namespace yolkrise {

void InputUtility::EnableInput(bool enabled) {
  if (s_manager) s_inputEnabled = enabled;
}

void InputUtility::ResetInput() {
  if (InputManagerComponent* manager = s_manager.Get()) manager->ResetInputState();
}

bool InputUtility::IsLayEggControlPressed() {
  InputManagerComponent* manager = s_manager.Get();
  return manager && s_inputEnabled && manager->IsLayEggControlPressed();
}

bool InputUtility::DidReleasePrimaryThisFrame() {
  InputManagerComponent* manager = s_manager.Get();
  return manager && s_inputEnabled && manager->InputSource() && manager->InputSource()->DidReleasePrimaryThisFrame();
}

bool InputUtility::DidReleasePrimaryInPreviousFrames() {
  InputManagerComponent* manager = s_manager.Get();
  // The switch is tested before the source, because asking the source uses up the remembered
  // release; one made while input is off stays pending until it is asked for with input on.
  return manager && s_inputEnabled && manager->InputSource() &&
         manager->InputSource()->DidReleasePrimaryInPreviousFrames();
}

namespace {

// Input a test held or blocked does not reach the next one.
const engine::StaticReset kReset{&InputUtility::Reset};

}  // namespace

}  // namespace yolkrise
