#pragma once

#include <cstdint>
#include <string_view>

#include "engine/loop/world.hpp"
#include "engine/math/vec.hpp"
#include "engine/object/game_object.hpp"

namespace vantrel::runtime {

/// One-line operations on scene objects, each tolerant of a missing object.
class SceneObjectUtility final {
 public:
  SceneObjectUtility() = delete;

  /// Destroys an object that is no longer needed. `createdFromAsset` marks objects made by
  /// the asset instantiator: they go back to the addressable-asset system, which destroys
  /// them and gives back their prefab.
  static void ReleaseInstance(engine::GameObject* object, bool createdFromAsset);
  /// Re-parents the object, keeping its world position.
  static void SetParent(engine::GameObject* object, engine::Transform* parent);
  static void SetLocalScale(engine::GameObject* object, engine::Vec3 scale);
  static void SetLocalPosition(engine::GameObject* object, engine::Vec3 position);
  /// Sets the layer of the mask (`LayerMaskUtility::GetLayer`) on the object and every
  /// descendant, depth first in child order.
  static void SetLayerRecursively(engine::GameObject* object, std::int32_t layerMask);

  /// The T on the first active object with the tag; none when no object carries the tag
  /// or the object has no T.
  template <class T>
  static T* FindObjectOfTypeInTaggedObject(std::string_view tag) {
    engine::World* world = engine::World::TryCurrent();
    engine::GameObject* tagged = world ? world->FindGameObjectWithTag(tag) : nullptr;
    return tagged ? tagged->GetComponent<T>() : nullptr;
  }
};

}  // namespace vantrel::runtime
