#pragma once

#include "core/runtime/delegate.hpp"

namespace vantrel::runtime {

class GameManagerComponent;

/// Lets the rest of the game ask whether start-up is over. Forwards to the registered
/// game manager; answers false and does nothing while none is registered (or after it
/// was destroyed).
class GameManagerFacade {
 public:
  using Handler = Delegate<void(GameManagerComponent&)>;

  /// Called by the game manager when it wakes; a later registration replaces it.
  static void Register(GameManagerComponent* manager);
  static bool IsInitialized();

  /// Subscriptions to the registered manager's completion event.
  struct InitialisationComplete {
    static void Add(Handler handler);
    static void Remove(const Handler& handler);
  };
};

}  // namespace vantrel::runtime
