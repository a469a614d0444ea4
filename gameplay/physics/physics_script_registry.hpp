#pragma once

#include <unordered_map>

#include "engine/object/object.hpp"
#include "engine/object/ref.hpp"

namespace engine {
class GameObject;
}

namespace yolkrise {

class YolkyPhysicsScript;

/// Finds the stacking physics script of the body a cast hit, by the instance id of the hit
/// collider's object.
class PhysicsScriptRegistry {
 public:
  /// Ignored when either is missing or the script is registered already (under any key).
  /// A second script for an object already registered is refused with an error line; the
  /// first one stays.
  static void AddPhysicsToList(const engine::GameObject* object, YolkyPhysicsScript* script);
  static void RemovePhysicsFromList(const engine::GameObject* object);
  static YolkyPhysicsScript* GetPhysicsWithObjectKey(const engine::GameObject* object);

  /// Empties the registry (tests).
  static void Clear() { s_scripts.clear(); }

 private:
  static inline std::unordered_map<engine::InstanceId, engine::Ref<YolkyPhysicsScript>> s_scripts;
};

}  // namespace yolkrise
