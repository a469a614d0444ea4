#pragma once

#include "core/runtime/vantrel_behaviour.hpp"

namespace yolkrise::devtools {

/// Base of the developer tools: while enabled, `DrawPanel` is one of the immediate-mode
/// interface's panels, drawn every frame; disabled or destroyed, the tool draws nothing and
/// takes no clicks.
class DevToolPanel : public vantrel::runtime::VantrelBehaviour {
 protected:
  void OnEnable() override;
  void OnDisable() override;
  virtual void DrawPanel() = 0;
};

}  // namespace yolkrise::devtools
