#pragma once

#include "core/runtime/vantrel_behaviour.hpp"

namespace yolkrise {

class FlyingEnemyController;

/// The area well before a flying enemy: the bird's head entering it announces the enemy on
/// the heads-up display.
class FlyingEnemyWarningTriggerController : public vantrel::runtime::VantrelBehaviour {
  ENGINE_COMPONENT("FlyingEnemyWarningTriggerController")

 protected:
  void OnTriggerEnter2D(engine::Collider2D& other) override;

 private:
  FlyingEnemyController* Enemy() const;
};

}  // namespace yolkrise
