#include "engine/object/component.hpp"

#include "engine/loop/world.hpp"
#include "engine/object/game_object.hpp"

namespace engine {

Transform& Component::GetTransform() const { return m_gameObject->GetTransform(); }

const std::string& Component::Name() const { return m_gameObject->Name(); }

std::string Component::Describe() const { return Name() + " (" + std::string(TypeName()) + ")"; }

bool Component::IsActiveAndEnabled() const {
  return m_enabled && !IsPendingDestroy() && m_gameObject->ActiveInHierarchy();
}

void Component::SetEnabled(bool enabled) {
  if (m_enabled == enabled) return;
  m_enabled = enabled;
  World& world = m_gameObject->GetWorld();
  if (enabled)
    world.ActivateComponent(*this);
  else
    world.DeactivateComponent(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
  if (IsPendingDestroy() || !m_gameObject->ActiveInHierarchy()) return {};
  return m_gameObject->GetWorld().Routines().Start(std::move(routine), *this);
}

void Component::StopRoutine(RoutineHandle& handle) {
  if (handle) m_gameObject->GetWorld().Routines().Stop(handle);
  handle = {};
}

void Component::StopAllRoutines() { m_gameObject->GetWorld().Routines().StopAllOf(GetInstanceId()); }

bool Component::IsRoutineRunning(RoutineHandle handle) const {
  return m_gameObject->GetWorld().Routines().IsRunning(handle);
}

}  // namespace engine
