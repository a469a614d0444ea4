#pragma once

#include "core/runtime/vantrel_behaviour.hpp"

namespace yolkrise {

/// A revive point placed in a level piece: listed with the registry on its first frame, and
/// remembered by the bird when the bird passes through its trigger.
class ReviveController : public vantrel::runtime::VantrelBehaviour {
  ENGINE_COMPONENT("ReviveController")

 protected:
  void Start() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;
};

}  // namespace yolkrise
