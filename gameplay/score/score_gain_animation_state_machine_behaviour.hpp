#pragma once

#include <string>

#include "core/runtime/vantrel_behaviour.hpp"
#include "engine/object/ref.hpp"

namespace yolkrise {

class ScoreGainAnimationComponent;

/// Sits beside the popup's animator and stops the popup when the animator leaves the
/// "Show" state, the hook the popup's animation has on that state's exit.
class ScoreGainAnimationStateMachineBehaviour : public vantrel::runtime::VantrelBehaviour {
  ENGINE_COMPONENT("ScoreGainAnimationStateMachineBehaviour")

 protected:
  void OnEnable() override { m_wasShowing = false; }
  void LateUpdate() override;

 private:
  // The popup among the animator's parents, found on first use.
  ScoreGainAnimationComponent* Popup();

  engine::Ref<ScoreGainAnimationComponent> m_component;
  bool m_wasShowing = false;
};

}  // namespace yolkrise
