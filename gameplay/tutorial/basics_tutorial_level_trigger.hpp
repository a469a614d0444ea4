#pragma once

#include "core/runtime/vantrel_behaviour.hpp"
#include "engine/object/ref.hpp"

namespace yolkrise {

class PlayerController;

/// A trigger in a tutorial level piece: when the bird's head enters it, the bird stops and
/// the hint shows above it, also after the tutorial was completed; the next press of the
/// lay-egg control hides it and lets the bird move on.
class BasicsTutorialLevelTrigger : public vantrel::runtime::VantrelBehaviour {
  ENGINE_COMPONENT("BasicsTutorialLevelTrigger")
 public:
  static constexpr float kHeightOffset = 0.75f;

  void ToggleLevelTutorial(bool show);
  bool IsShowing() const { return m_showing; }

 protected:
  void OnTriggerEnter2D(engine::Collider2D& other) override;
  void Update() override;

 private:
  engine::Ref<PlayerController> m_player;
  bool m_showing = false;
};

}  // namespace yolkrise
