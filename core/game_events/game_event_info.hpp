#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/game_events/game_event.hpp"
#include "core/game_events/game_event_listener.hpp"
#include "engine/object/game_object.hpp"
#include "engine/object/ref.hpp"
#include "engine/scene/asset_ref.hpp"
#include "engine/scene/callback.hpp"

namespace vantrel::runtime {

/// One wiring of scene data: when `Event` is raised, every call of `Response` is made with
/// the event's argument. Registered by the component that owns the record; while
/// registered it holds the event, so that whoever loads the same resource raises it.
class GameEventInfo : public IGameEventListener {
 public:
  std::string Name;  // a label for people editing the scene
  engine::AssetRef<GameEvent> Event;
  std::vector<engine::Callback<VantrelConfigAsset*>> Response;
  engine::Ref<engine::GameObject> Owner;  // the object the record belongs to, for people editing the scene

  void Register() {
    if (m_registered) return;
    m_registered = Event.Load();
    if (m_registered) m_registered->Register(this);
  }
  void Unregister() {
    if (m_registered) m_registered->Unregister(this);
    m_registered.reset();
  }
  void OnEventRaised(VantrelConfigAsset* argument) override { engine::InvokeAll(Response, argument); }

 private:
  std::shared_ptr<GameEvent> m_registered;
};

template <class V>
void Fields(V& v, GameEventInfo& info) {
  v("Name", info.Name);
  v("Event", info.Event);
  v("Response", info.Response);
  v("Owner", info.Owner);
}

}  // namespace vantrel::runtime
