#pragma once

#include <string_view>

#include "engine/math/vec.hpp"
#include "engine/object/game_object.hpp"
#include "engine/scene/prefab.hpp"

namespace engine {

/// Makes a new object tree from a prefab, or copies an existing tree (components with their
/// field tables; links into the copied tree point at the copy). The new root is named
/// "<name>(Clone)" and placed under `parent`, or at the top of the active scene; its fields
/// are set before its `Awake`. Needs the world's `SceneManager` (for the component registry);
/// answers none, with a log line, without one or when there is nothing to build.
GameObject* Instantiate(const Prefab& prefab, Transform* parent = nullptr);
/// The same, placed at a world position and rotation (degrees).
GameObject* Instantiate(const Prefab& prefab, Vec3 position, float rotation, Transform* parent = nullptr);
GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr);
GameObject* Instantiate(const GameObject& original, Vec3 position, float rotation, Transform* parent = nullptr);
/// The prefab at a resource path (`Resources::Load<Prefab>`).
GameObject* InstantiatePrefab(std::string_view path, Transform* parent = nullptr);

}  // namespace engine
