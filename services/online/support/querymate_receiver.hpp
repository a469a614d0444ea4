#pragma once

#include <functional>

#include "core/runtime/vantrel_behaviour.hpp"
#include "engine/statics/static_slot.hpp"

namespace vantrel::querymate {

/// The support chat's way back into the game: one per run, kept across scene changes. The
/// chat opens over the game, which pauses; the callback handed to `OnOpenQuerymate` runs
/// once when the game comes back to the front.
class QuerymateReceiver : public runtime::VantrelBehaviour {
  ENGINE_COMPONENT("QuerymateReceiver")
 public:
  static constexpr const char* kObjectName = "QuerymateReceiver";
  static QuerymateReceiver* Instance() { return s_instance; }

  /// Keeps the callback, replacing an earlier one.
  void OnOpenQuerymate(std::function<void()> callback) { m_onOpen = std::move(callback); }
  bool HasPendingCallback() const { return static_cast<bool>(m_onOpen); }

  template <class V>
  friend void Fields(V&, QuerymateReceiver&) {}

 protected:
  void Awake() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;

 private:
  std::function<void()> m_onOpen;
  static inline engine::StaticSlot<QuerymateReceiver*> s_instance{nullptr};
};

}  // namespace vantrel::querymate
