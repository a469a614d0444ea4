/*
 * Connects the three text wrappers to their engine objects. Each finds its target through TargetOf
 * and skips the work when there is none. The two UI texts switch markup off or on in Awake, ahead
 * of the text that Start applies, while the world text has its markup stripped from every string
 * instead.
 */
#include <vector>

#include "engine/object/game_object.hpp"
#include "engine/text/split.hpp"
#include "engine/ui/html_color.hpp"
#include "engine/ui/rich_text.hpp"
#include "ui/components/plain_text_component.hpp"
#include "ui/components/rich_text_component.hpp"
#include "ui/components/rich_text_component_3d.hpp"

namespace yolkrise {

namespace {

template <class T>
T* TargetOf(const engine::Ref<T>& ref, const engine::Component& owner) {
  // The reference from scene data comes first; the owner's own component is only the fallback.
  if (T* target = ref.Get()) return target;
  return owner.GetComponent<T>();
}

// Pieces that do not parse are dropped, not replaced, so later colours move up:
// "#ff0000,oops,#0000ff" gives two colours, red and blue.
std::vector<engine::Color> ParseColorList(std::string_view colors) {
  std::vector<engine::Color> out;
  for (const std::string_view piece : engine::Split(colors, ','))
    if (const auto colour = engine::ui::ParseHtmlColor(piece)) out.push_back(*colour);
  return out;
}

}  // namespace

engine::ui::Text* PlainTextComponent::Target() const { return TargetOf(m_target, *this); }

void PlainTextComponent::Awake() {
  if (auto* t = Target()) t->SetRichText(false);
}

void PlainTextComponent::ApplyText(const std::string& text) {
  if (auto* t = Target()) t->SetText(text);
}

void PlainTextComponent::ApplyRaycastTarget(bool target) {
  if (auto* t = Target()) t->SetRaycastTarget(target);
}

engine::ui::Text* RichTextComponent::Target() const { return TargetOf(m_target, *this); }

void RichTextComponent::Awake() {
  if (auto* t = Target()) t->SetRichText(true);
}

void RichTextComponent::ApplyText(const std::string& text) {
  if (auto* t = Target()) t->SetText(text);
}

void RichTextComponent::ApplyRaycastTarget(bool target) {
  if (auto* t = Target()) t->SetRaycastTarget(target);
}

void RichTextComponent::SetTextColor(std::string_view colors, int mode) {
  engine::ui::Text* text = Target();
  if (!text) return;
  if (mode != 1 && mode != 2) {
    text->SetGradientEnabled(false);
    // The whole string is read as one colour here, so a comma-separated list is not split in this
    // branch.
    const engine::Color colour = engine::ui::ParseHtmlColor(colors).value_or(engine::Color::Black());
    text->SetColor(colour);
    return;
  }
  text->SetGradientEnabled(true);
  const std::vector<engine::Color> list = ParseColorList(colors);
  // The count is of parsed colours, so a list of two with one unreadable piece also ends up black.
  // Colours after the second are ignored.
  if (list.size() < 2) {
    const engine::Color black = engine::Color::Black();
    text->SetGradient({black, black, black, black});
    return;
  }
  // The four corners run top left, top right, bottom left, bottom right: alternating the colours
  // makes columns, pairing them makes rows.
  const engine::Color first = list[0], second = list[1];
  if (mode == 1)
    text->SetGradient({first, second, first, second});
  else
    text->SetGradient({first, first, second, second});
}

engine::TextRenderer* RichTextComponent3D::Target() const { return TargetOf(m_target, *this); }

void RichTextComponent3D::ApplyText(const std::string& text) {
  if (auto* t = Target()) t->SetText(engine::ui::StripRichText(text));
}

}  // namespace yolkrise
