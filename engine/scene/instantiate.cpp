/*
 * Every overload that takes a prefab or an original goes through one helper, which opens a build
 * on the current world, adds the tree, places its root if asked and finishes the build.
 */
#include "engine/scene/instantiate.hpp"

#include <optional>

#include "engine/log/log.hpp"
#include "engine/scene/resources.hpp"
#include "engine/scene/scene_build.hpp"
#include "engine/scene/scene_manager.hpp"

namespace engine {

namespace {

struct Placement {
  Vec3 position;
  float rotation;
};

// `add` is handed the open build and answers the new root or null; the build is finished in both
// cases.
template <class Add>
GameObject* Build(Add&& add, const std::optional<Placement>& placement) {
  SceneManager* scenes = SceneManager::Find();
  if (!scenes) {
    Log::Error("Instantiate needs a world with a SceneManager");
    return nullptr;
  }
  SceneBuild build(World::Current(), scenes->Registry());
  GameObject* made = add(build);
  // Done before `Finish`, so whatever finishing runs already finds the root in its place. Without
  // a placement the root keeps the transform that `add` left it with.
  if (made && placement) {
    made->GetTransform().SetPosition(placement->position);
    made->GetTransform().SetRotation(placement->rotation);
  }
  build.Finish();
  return made;
}

}  // namespace

GameObject* Instantiate(const Prefab& prefab, Transform* parent) {
  return Build([&](SceneBuild& b) { return b.AddPrefab(prefab, parent); }, std::nullopt);
}

GameObject* Instantiate(const Prefab& prefab, Vec3 position, float rotation, Transform* parent) {
  return Build([&](SceneBuild& b) { return b.AddPrefab(prefab, parent); }, Placement{position, rotation});
}

GameObject* Instantiate(const GameObject& original, Transform* parent) {
  return Build([&](SceneBuild& b) { return b.AddClone(original, parent); }, std::nullopt);
}

GameObject* Instantiate(const GameObject& original, Vec3 position, float rotation, Transform* parent) {
  return Build([&](SceneBuild& b) { return b.AddClone(original, parent); }, Placement{position, rotation});
}

GameObject* InstantiatePrefab(std::string_view path, Transform* parent) {
  // This pointer keeps the prefab alive while its tree is built; a failed load ends here with null
  // and starts no build.
  const auto prefab = Resources::Load<Prefab>(path);
  return prefab ? Instantiate(*prefab, parent) : nullptr;
}

}  // namespace engine
