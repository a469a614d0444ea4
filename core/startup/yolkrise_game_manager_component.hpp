#pragma once

#include <vector>

#include "core/startup/game_manager_component.hpp"

namespace yolkrise {

/// The game's game manager: hands itself to the game flow, initialises the components
/// sorted by their declared order and, once start-up is complete, brings up the popups
/// and the quality settings' frame rate.
class YolkriseGameManagerComponent : public vantrel::runtime::GameManagerComponent {
  ENGINE_COMPONENT("YolkriseGameManagerComponent")
 public:
  /// Negative puts `a` first. Declared orders compare as integers; a component without
  /// one sorts after every order of 49 or less and before every order of 50 or more.
  static int CompareInitializationOrder(const vantrel::runtime::IGameComponent& a,
                                        const vantrel::runtime::IGameComponent& b);

 protected:
  /// Sorted stably: components of equal order (all those without one, for instance)
  /// keep their hierarchy order, which the scene data relies on.
  std::vector<vantrel::runtime::IGameComponent*> GetGameComponents() override;
  void CompleteInitialisation() override;
  void OnDestroy() override;
};

}  // namespace yolkrise
