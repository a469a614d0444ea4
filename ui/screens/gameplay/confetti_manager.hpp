#pragma once

#include "core/runtime/vantrel_behaviour.hpp"
#include "engine/object/game_object.hpp"
#include "engine/object/ref.hpp"
#include "engine/statics/static_reset.hpp"

namespace yolkrise {

/// The confetti of a won level: one object switched on and off. The last one created is
/// the one the game flow reaches.
class ConfettiManager final : public vantrel::runtime::VantrelBehaviour {
  ENGINE_COMPONENT("ConfettiManager")
 public:
  static ConfettiManager* Manager() { return s_manager.Get(); }
  static void Reset() { s_manager = {}; }

  /// Switches the confetti object on or off; nothing while it is unset.
  void ShowConfetti(bool shown);

  template <class V>
  friend void Fields(V& v, ConfettiManager& c) {
    v("ConfettiObject", c.m_confettiObject);
  }

 protected:
  void Awake() override { s_manager = engine::Ref<ConfettiManager>(this); }

 private:
  engine::Ref<engine::GameObject> m_confettiObject;
  static inline engine::Ref<ConfettiManager> s_manager;
  // The manager goes with its test's world.
  static inline engine::StaticReset s_reset{&Reset};
};

}  // namespace yolkrise
