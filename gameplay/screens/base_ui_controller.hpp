#pragma once

#include "core/runtime/vantrel_behaviour.hpp"

namespace yolkrise {

/// The common base of the screens a scene manager shows, hides and swaps. The screens
/// themselves belong to the UI shell, which derives from this; the scene only switches
/// their objects on and off and fades their graphics.
class BaseUIController : public vantrel::runtime::VantrelBehaviour {
  ENGINE_COMPONENT("BaseUIController")
 public:
  /// Fades the screen's graphic elements out; a screen without any does nothing.
  virtual void HideGraphicUIElements() {}
  /// Fades the screen's graphic elements back in.
  virtual void ShowGraphicUIElements() {}
};

}  // namespace yolkrise
