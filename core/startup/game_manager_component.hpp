#pragma once

#include <vector>

#include "core/runtime/context.hpp"
#include "core/runtime/event.hpp"
#include "core/runtime/game_component.hpp"
#include "core/runtime/game_manager_facade.hpp"
#include "core/runtime/singleton_behaviour.hpp"

namespace vantrel::runtime {

/// The start-up driver. It lives on the object of the first scene that carries the
/// application's long-lived services; every component that takes part in start-up sits
/// on that object or below it. On its first frame it initialises them one at a time,
/// each by running its initialise routine to its end before the next begins, then
/// marks itself initialised and raises `InitilisationComplete` once.
///
/// It is also the routine context of chains of steps and of static loaders.
class GameManagerComponent : public SingletonBehaviour<GameManagerComponent>,
                             public IContext,
                             public IGameManager {
  ENGINE_COMPONENT("GameManagerComponent")
 public:
  using InitialisationCompleteHandler = Delegate<void(GameManagerComponent&)>;

  bool IsInitialized() const override { return m_isInitialized; }
  /// Raised once, when every component has been initialised (the name is spelled so).
  Event<GameManagerComponent&>& InitilisationComplete() override { return m_initilisationComplete; }

  engine::RoutineHandle StartRoutine(engine::Routine routine) override {
    return Component::StartRoutine(std::move(routine));
  }
  void StopRoutine(engine::RoutineHandle handle) override { Component::StopRoutine(handle); }

  int TargetFrameRate() const { return m_targetFrameRate; }

  template <class V>
  friend void Fields(V& v, GameManagerComponent& c) {
    SingletonFields(v, c);
    v("_TargetFrameRate", c.m_targetFrameRate);
  }

 protected:
  /// Asks for the frame rate, registers with the facade, becomes the scene loader's context
  /// and switches the runtime logger to the build's flag (lines written before this moment
  /// still go out).
  void OnInstanceAwake() override;
  void Start() override;

  /// The initialisable components on this object and its active descendants, in
  /// hierarchy order. Taken once: components created later are not initialised.
  virtual std::vector<IGameComponent*> GetGameComponents();
  /// Marks start-up complete, logs it and raises the event.
  virtual void CompleteInitialisation();

 private:
  engine::Routine InitialiseGameComponents();

  int m_targetFrameRate = 60;  // "_TargetFrameRate"
  bool m_isInitialized = false;
  Event<GameManagerComponent&> m_initilisationComplete;
};

}  // namespace vantrel::runtime
