#pragma once

#include <string>

#include "core/game_events/game_event.hpp"
#include "core/game_events/game_event_listener.hpp"
#include "core/runtime/event.hpp"

namespace vantrel::runtime {

/// One wiring of scene data: when `Event` is raised, `Response` is invoked with the
/// event's argument. Registered by the component that owns the record.
class GameEventInfo : public IGameEventListener {
 public:
  std::string Name;  // a label for people editing the scene
  GameEvent* Event = nullptr;
  runtime::Event<VantrelConfigAsset*> Response;

  void Register() {
    if (Event) Event->Register(this);
  }
  void Unregister() {
    if (Event) Event->Unregister(this);
  }
  void OnEventRaised(VantrelConfigAsset* argument) override { Response.Raise(argument); }
};

}  // namespace vantrel::runtime
