/*
 * Passes a component's requests through its game object to the host, which handles activation and
 * routines. Nearly all of it dereferences the owner, which `AddComponentInstance` sets, so none of
 * that can be used in a component's constructor.
 */
#include "engine/object/component.hpp"

#include "engine/object/game_object.hpp"
#include "engine/object/object_host.hpp"
#include "engine/routine/routine_scheduler.hpp"

namespace engine {

Transform& Component::GetTransform() const { return m_gameObject->GetTransform(); }

const std::string& Component::Name() const { return m_gameObject->Name(); }

std::string Component::Describe() const { return Name() + " (" + std::string(TypeName()) + ")"; }

bool Component::IsActiveAndEnabled() const {
  return m_enabled && !IsPendingDestroy() && m_gameObject->ActiveInHierarchy();
}

void Component::SetEnabled(bool enabled) {
  if (m_enabled == enabled) return;
  // Set before the host is called, so `IsActiveAndEnabled` already gives the new answer during
  // that call.
  m_enabled = enabled;
  ObjectHost& host = *m_gameObject->m_host;
  if (enabled)
    host.ActivateComponent(*this);
  else
    host.DeactivateComponent(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
  // Only the object's activity counts here: a disabled component on an active object can still
  // start routines.
  if (IsPendingDestroy() || !m_gameObject->ActiveInHierarchy()) return {};
  return m_gameObject->m_host->Routines().Start(std::move(routine), *this);
}

void Component::StopRoutine(RoutineHandle& handle) {
  if (handle) m_gameObject->m_host->Routines().Stop(handle);
  handle = {};
}

void Component::StopAllRoutines() { m_gameObject->m_host->Routines().StopAllOf(*this); }

bool Component::IsRoutineRunning(RoutineHandle handle) const {
  return m_gameObject->m_host->Routines().IsRunning(handle);
}

}  // namespace engine
