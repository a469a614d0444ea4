#pragma once

#include "core/runtime/delegate.hpp"
#include "core/runtime/event.hpp"

namespace vantrel::runtime {

class GameManagerComponent;

/// What the facade asks of the game manager: whether start-up is over and its completion
/// event. The start-up driver implements it.
class IGameManager {
 public:
  virtual ~IGameManager() = default;
  virtual bool IsInitialized() const = 0;
  virtual Event<GameManagerComponent&>& InitilisationComplete() = 0;
};

/// Lets the rest of the game ask whether start-up is over. Forwards to the registered
/// game manager; answers false and does nothing while none is registered (or after it
/// was destroyed).
class GameManagerFacade {
 public:
  using Handler = Delegate<void(GameManagerComponent&)>;

  /// Called by the game manager when it wakes; a later registration replaces it.
  static void Register(IGameManager* manager);
  static bool IsInitialized();
  /// A game manager is registered and its start-up is not over yet: the feature managers
  /// (the wallet, the skins...) may not be registered yet.
  static bool IsStartingUp();

  /// Subscriptions to the registered manager's completion event.
  struct InitialisationComplete {
    static void Add(Handler handler);
    static void Remove(const Handler& handler);
  };
};

}  // namespace vantrel::runtime
