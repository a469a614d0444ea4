#pragma once

#include "engine/object/ref.hpp"
#include "engine/render/text_renderer.hpp"
#include "ui/components/base_text_component.hpp"

namespace yolkrise {

/// A text in the world (the engine's text renderer), markup left out.
class RichTextComponent3D : public BaseTextComponent {
  ENGINE_COMPONENT("RichTextComponent3D")
 public:
  engine::TextRenderer* Target() const;

  template <class V>
  friend void Fields(V& v, RichTextComponent3D& c) {
    BaseTextFields(v, c);
    v("TextComponent", c.m_target);
  }

 protected:
  void ApplyText(const std::string& text) override;

 private:
  engine::Ref<engine::TextRenderer> m_target;
};

}  // namespace yolkrise
