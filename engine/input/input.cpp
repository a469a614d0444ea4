/*
 * Forwards the game code's static input queries to the `InputSystem` of the current world. The
 * system is looked up again on each call and not stored here, so a change of world takes effect at
 * the next query. The key and button queries share one template that also does the null check; the
 * others check for themselves.
 */
#include "engine/input/input.hpp"

#include "engine/input/input_system.hpp"
#include "engine/loop/world.hpp"

namespace engine {

namespace {
template <class Arg>
bool Ask(bool (InputSystem::*query)(Arg) const, Arg arg) {
  InputSystem* input = Input::Current();
  return input && (input->*query)(arg);
}
}  // namespace

InputSystem* Input::Current() {
  World* world = World::TryCurrent();
  return world ? world->GetSystem<InputSystem>() : nullptr;
}

// The span views the system's own list, not a copy, and `OnInput` refills that list: don't keep it
// past the frame.
std::span<const Touch> Input::Touches() {
  InputSystem* input = Current();
  return input ? std::span<const Touch>(input->Touches()) : std::span<const Touch>();
}

bool Input::GetKey(KeyCode key) { return Ask(&InputSystem::GetKey, key); }
bool Input::GetKeyDown(KeyCode key) { return Ask(&InputSystem::GetKeyDown, key); }
bool Input::GetKeyUp(KeyCode key) { return Ask(&InputSystem::GetKeyUp, key); }
bool Input::GetMouseButton(int button) { return Ask(&InputSystem::GetMouseButton, button); }
bool Input::GetMouseButtonDown(int button) { return Ask(&InputSystem::GetMouseButtonDown, button); }
bool Input::GetMouseButtonUp(int button) { return Ask(&InputSystem::GetMouseButtonUp, button); }

Vec2 Input::MousePosition() {
  InputSystem* input = Current();
  return input ? input->MousePosition() : Vec2{};
}

float Input::MouseScrollDelta() {
  InputSystem* input = Current();
  return input ? input->ScrollDelta() : 0.0f;
}

}  // namespace engine
