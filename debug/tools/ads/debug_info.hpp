#pragma once

#include <string>

#include "debug/tools/dev_tool_panel.hpp"
#include "engine/object/ref.hpp"
#include "ui/components/base_text_component.hpp"

namespace yolkrise::devtools {

/// On-screen debug information: every frame, the level piece being played and the fill of
/// the egg and bullet pools, into its text components when the scene gives them and into a
/// small window at the bottom-left (shown and hidden with the advert overlay's F2).
class DebugInfo final : public DevToolPanel {
  ENGINE_COMPONENT("DebugInfo")
 public:
  const std::string& CurrentPieceText() const { return m_currentPiece; }
  const std::string& EggPoolCountText() const { return m_eggPoolCount; }
  const std::string& BulletPoolCountText() const { return m_bulletPoolCount; }
  bool IsShown() const { return m_shown; }
  void SetShown(bool shown) { m_shown = shown; }

  template <class V>
  friend void Fields(V& v, DebugInfo& c) {
    v("_CurrentPieceText", c.m_currentPieceField);
    v("_EggPoolCountText", c.m_eggPoolCountField);
    v("_BulletPoolCountText", c.m_bulletPoolCountField);
  }

 protected:
  void Update() override;
  void DrawPanel() override;

 private:

  engine::Ref<BaseTextComponent> m_currentPieceField;
  engine::Ref<BaseTextComponent> m_eggPoolCountField;
  engine::Ref<BaseTextComponent> m_bulletPoolCountField;
  std::string m_currentPiece;
  std::string m_eggPoolCount;
  std::string m_bulletPoolCount;
  bool m_shown = false;
};

}  // namespace yolkrise::devtools
