#pragma once

#include "core/runtime/vantrel_behaviour.hpp"
#include "engine/math/vec.hpp"

namespace yolkrise {

/// The level end: tells the game flow where it stands, and hands it the crossing when the
/// bird's head enters it, each time it enters. The body and the eggs do not end the level.
class LevelEndTriggerController : public vantrel::runtime::VantrelBehaviour {
  ENGINE_COMPONENT("LevelEndTriggerController")
 protected:
  void Start() override;
  void Update() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;

 private:
  engine::Vec3 m_reportedPosition{};
};

}  // namespace yolkrise
