/*
 * Maps a collider object's instance id to its physics script, so that a cast hit leads to the
 * script without a component search. YolkyPhysicsScript adds itself in Start, removes its
 * collider's object in OnDestroy and looks up the bodies under it during vertical moves.
 */
#include "gameplay/physics/physics_script_registry.hpp"

#include <algorithm>

#include "core/logging/log_utility.hpp"
#include "engine/object/game_object.hpp"
#include "engine/statics/static_reset.hpp"
#include "gameplay/physics/yolky_physics_script.hpp"

namespace yolkrise {

void PhysicsScriptRegistry::AddPhysicsToList(const engine::GameObject* object, YolkyPhysicsScript* script) {
  if (!object || !script) return;
  // The map is keyed by object, so finding a script under another key means walking the entries.
  if (std::any_of(s_scripts.begin(), s_scripts.end(), [&](const auto& entry) { return entry.second.Id() == script->GetInstanceId(); }))
    return;
  const auto [it, added] = s_scripts.try_emplace(object->GetInstanceId(), script);
  if (!added)
    vantrel::runtime::LogUtility::Error("PhysicsScriptRegistry: {0} already has a physics script; {1} is not registered",
                                        object->Name(), script->Describe());
}

void PhysicsScriptRegistry::RemovePhysicsFromList(const engine::GameObject* object) {
  if (object) s_scripts.erase(object->GetInstanceId());
}

YolkyPhysicsScript* PhysicsScriptRegistry::GetPhysicsWithObjectKey(const engine::GameObject* object) {
  if (!object) return nullptr;
  const auto it = s_scripts.find(object->GetInstanceId());
  // An entry whose script is gone gives null, the same answer as no entry.
  return it == s_scripts.end() ? nullptr : it->second.Get();
}

namespace {

// The scripts a test registered go with the test.
const engine::StaticReset kReset{&PhysicsScriptRegistry::Clear};

}  // namespace

}  // namespace yolkrise
