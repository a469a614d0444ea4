#pragma once

#include "core/runtime/vantrel_behaviour.hpp"

namespace yolkrise {

/// A scoring point of a level piece: the bird's head passing through its trigger is one
/// score event, except in a mini-game.
class ScoreTriggerController : public vantrel::runtime::VantrelBehaviour {
  ENGINE_COMPONENT("ScoreTriggerController")

 protected:
  void OnTriggerEnter2D(engine::Collider2D& other) override;
};

}  // namespace yolkrise
