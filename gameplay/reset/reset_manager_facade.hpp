#pragma once

#include "engine/object/ref.hpp"

namespace engine {
class GameObject;
}

namespace yolkrise {

class ResetManagerComponent;

/// Static entry to the reset manager. Every operation but `Register` does nothing while no
/// manager is registered or once its object is gone, so objects created before start-up
/// registered the manager are not recorded.
class ResetManagerFacade final {
 public:
  ResetManagerFacade() = delete;

  /// A later registration replaces an earlier one; none clears it.
  static void Register(ResetManagerComponent* manager);
  static void AddComponentToReset(engine::GameObject* object);
  static void RemoveComponentToReset(engine::GameObject* object);
  static void ResetComponentsBeforeSceneReload();
  static void ResetComponentsAfterRevive();

 private:
  static inline engine::Ref<ResetManagerComponent> s_manager;
};

}  // namespace yolkrise
