#pragma once

#include <memory>
#include <string>

#include "core/models/model.hpp"
#include "core/runtime/type_name.hpp"
#include "engine/log/log.hpp"
#include "engine/loop/world.hpp"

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

 private:
  template <class T>
  static void LogRefusal(const std::string& reason) {
    engine::Log::Error("Can't instantiate controller '" + runtime::FullTypeName<T>() + reason);
  }
};

}  // namespace vantrel::models
