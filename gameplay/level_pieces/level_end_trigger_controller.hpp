#pragma once

#include "core/runtime/vantrel_behaviour.hpp"
#include "engine/math/vec.hpp"

namespace yolkrise {

/// The level end: tells the game flow where it stands, and hands it the crossing when the
/// bird's head enters it. The body and the eggs do not end the level. The crossing is handed
/// over once: the level end is built anew with every level load, so once per run.
class LevelEndTriggerController : public vantrel::runtime::VantrelBehaviour {
  ENGINE_COMPONENT("LevelEndTriggerController")
 public:
  bool IsCrossed() const { return m_isCrossed; }

 protected:
  void Start() override;
  void Update() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;

 private:
  engine::Vec3 m_reportedPosition{};
  bool m_isCrossed = false;
};

}  // namespace yolkrise
