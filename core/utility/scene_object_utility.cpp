/*
 * Guards scene-object calls with one shared presence test, so each call on a null or already dying
 * object does nothing. Layer changes first resolve the mask to an index, then walk the transform
 * tree.
 */
#include "core/utility/scene_object_utility.hpp"

#include "core/utility/layer_mask_utility.hpp"
#include "engine/assets/addressables.hpp"

namespace vantrel::runtime {

namespace {
// An object queued for destruction still has a valid pointer here but counts as gone, so a second
// release is ignored.
bool Present(const engine::GameObject* object) { return object && !object->IsPendingDestroy(); }

void SetLayerOfSubtree(engine::GameObject& object, int layer) {
  object.SetLayer(layer);
  // Recursion goes as deep as the hierarchy; children are not put through the presence test.
  for (engine::Transform* child : object.GetTransform().Children()) SetLayerOfSubtree(child->GetGameObject(), layer);
}
}  // namespace

void SceneObjectUtility::ReleaseInstance(engine::GameObject* object, bool createdFromAsset) {
  if (!Present(object)) return;
  // The flag must match how the object was made, since it alone chooses between the asset system
  // and the object's own world.
  if (createdFromAsset)
    engine::Addressables::ReleaseInstance(object);
  else
    object->GetWorld().Destroy(object);
}

void SceneObjectUtility::SetParent(engine::GameObject* object, engine::Transform* parent) {
  if (Present(object)) object->GetTransform().SetParent(parent, true);
}

void SceneObjectUtility::SetLocalScale(engine::GameObject* object, engine::Vec3 scale) {
  if (Present(object)) object->GetTransform().SetLocalScale(scale);
}

void SceneObjectUtility::SetLocalPosition(engine::GameObject* object, engine::Vec3 position) {
  if (Present(object)) object->GetTransform().SetLocalPosition(position);
}

void SceneObjectUtility::SetLayerRecursively(engine::GameObject* object, std::int32_t layerMask) {
  // The mask is resolved once for the whole subtree.
  if (Present(object)) SetLayerOfSubtree(*object, LayerMaskUtility::GetLayer(layerMask));
}

}  // namespace vantrel::runtime
