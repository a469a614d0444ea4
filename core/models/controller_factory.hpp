#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "core/models/model.hpp"
#include "core/runtime/type_name.hpp"
#include "engine/log/log.hpp"
#include "engine/loop/world.hpp"
#include "engine/scene/instantiate.hpp"
#include "engine/scene/prefab.hpp"
#include "engine/scene/resources.hpp"

namespace vantrel::models {

/// Creates controllers bound to models.
class ControllerFactory {
 public:
  /// A new scene object named after the controller class, under the parent (none: at the
  /// top of the active scene) at its origin, with a T bound to the model.
  template <class T>
  static T* Instantiate(const std::shared_ptr<Model>& model, engine::Transform* parent = nullptr) {
    if (!model) {
      LogRefusal<T>("' because the given model is null.");
      return nullptr;
    }
    engine::GameObject& object = engine::World::Current().CreateGameObject(runtime::FullTypeName<T>(), parent);
    object.GetTransform().SetLocalPosition({});
    T& controller = object.AddComponent<T>();
    controller.Initialize(model);
    return &controller;
  }

  /// A copy of the template at the path of the named resources; see the template overloads.
  template <class T>
  static T* Instantiate(std::string_view resourcePath, const std::shared_ptr<Model>& model,
                        engine::Transform* parent = nullptr) {
    const std::shared_ptr<engine::Prefab> prefab = engine::Resources::Load<engine::Prefab>(resourcePath);
    if (!prefab) {
      LogRefusal<T>("' because resource at '" + std::string(resourcePath) + "' could not be found.");
      return nullptr;
    }
    return Instantiate<T>(prefab.get(), model, parent);
  }

  /// A copy of the template (a prefab or a scene object) under the parent at its origin,
  /// whose T is bound to the model. A copy without a T is destroyed again.
  template <class T, class Template>
    requires(std::is_same_v<Template, engine::Prefab> || std::is_same_v<Template, engine::GameObject>)
  static T* Instantiate(const Template* original, const std::shared_ptr<Model>& model,
                        engine::Transform* parent = nullptr) {
    if (!original) {
      LogRefusal<T>("' because the given resource is null.");
      return nullptr;
    }
    if (!model) {
      LogRefusal<T>("' because the given model is null.");
      return nullptr;
    }
    engine::GameObject* copy = engine::Instantiate(*original, parent);
    T* controller = copy ? copy->GetComponent<T>() : nullptr;
    if (!controller) {
      if (copy) copy->GetWorld().Destroy(copy);
      LogRefusal<T>("' because the controller component on the given object is missing.");
      return nullptr;
    }
    copy->GetTransform().SetLocalPosition({});
    controller->Initialize(model);
    return controller;
  }

 private:
  template <class T>
  static void LogRefusal(const std::string& reason) {
    engine::Log::Error("Can't instantiate controller '" + runtime::FullTypeName<T>() + reason);
  }
};

}  // namespace vantrel::models
