#pragma once

namespace engine {
class Component;
}

namespace vantrel::runtime {

class ActivationUtility final {
 public:
  ActivationUtility() = delete;

  /// Shows or hides the object that carries the component; nothing for a missing one.
  static void SetSceneObjectActive(engine::Component* component, bool active);
};

}  // namespace vantrel::runtime
