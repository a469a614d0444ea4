#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "core/game_events/game_event.hpp"
#include "engine/scene/asset_ref.hpp"

namespace vantrel::billing {

/// Code listening to a game event of the data: the action runs on each raise while the hook
/// is attached; it detaches when attached anew and when it goes.
class GameEventHook final : public runtime::IGameEventListener {
 public:
  using Action = std::function<void(runtime::VantrelConfigAsset* argument)>;

  GameEventHook() = default;
  GameEventHook(const GameEventHook&) = delete;
  GameEventHook& operator=(const GameEventHook&) = delete;
  ~GameEventHook() override { Detach(); }

  /// Listens to the event the reference names (nothing for an empty reference).
  void Attach(const engine::AssetRef<runtime::GameEvent>& event, Action action) {
    Detach();
    m_action = std::move(action);
    m_event = event.Load();
    if (m_event) m_event->Register(this);
  }
  void Detach() {
    if (m_event) m_event->Unregister(this);
    m_event.reset();
  }
  void OnEventRaised(runtime::VantrelConfigAsset* argument) override {
    if (m_action) m_action(argument);
  }

 private:
  std::shared_ptr<runtime::GameEvent> m_event;
  Action m_action;
};

}  // namespace vantrel::billing
