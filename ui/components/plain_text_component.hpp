#pragma once

#include "engine/object/ref.hpp"
#include "engine/ui/text.hpp"
#include "ui/components/base_text_component.hpp"

namespace yolkrise {

/// A text on the engine's UI text without markup (the one set in scene data, else the one
/// on the same object).
class PlainTextComponent final : public BaseTextComponent {
  ENGINE_COMPONENT("PlainTextComponent")
 public:
  engine::ui::Text* Target() const;

  template <class V>
  friend void Fields(V& v, PlainTextComponent& c) {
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
