#pragma once

#include <string_view>

#include "engine/object/ref.hpp"
#include "engine/ui/text.hpp"
#include "ui/components/base_text_component.hpp"

namespace yolkrise {

/// A text on the engine's UI text with markup: colours, bold and inline sprites
/// ("<sprite=0>" is the coin), and a colour or two-colour gradient set by code.
class RichTextComponent final : public BaseTextComponent {
  ENGINE_COMPONENT("RichTextComponent")
 public:
  engine::ui::Text* Target() const;

  /// Mode 1: a gradient from the first colour on the left to the second on the right;
  /// mode 2: from the first at the top to the second at the bottom (fewer than two colours
  /// that parse make all four corners black). Any other mode: one colour (black when it
  /// does not parse), gradient off. Colours are HTML colours, a list split at ','.
  void SetTextColor(std::string_view colors, int mode);

  template <class V>
  friend void Fields(V& v, RichTextComponent& c) {
    BaseTextFields(v, c);
    v("TextComponent", c.m_target);
  }

 protected:
  void Awake() override;
  void ApplyText(const std::string& text) override;
  void ApplyRaycastTarget(bool target) override;

 private:
  engine::Ref<engine::ui::Text> m_target;
};

}  // namespace yolkrise
