// Feeds arbitrary marked-up text (a localised string, a remote message) to the rich-text
// reader. Whatever it holds: every sprite item names a sprite from 0, the plain form is never
// longer than the input (markup only goes), and text without a tag reads as itself.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/ui/rich_text.hpp"
#include "fuzz/fuzz_input.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text = yolkrise::fuzz::InputText(data, size);
  for (const engine::ui::RichTextItem& item : engine::ui::ParseRichText(text)) {
    if (item.kind == engine::ui::RichTextItem::Kind::Sprite && item.sprite < 0) std::abort();
    if (item.color && (item.color->r < 0 || item.color->r > 1 || item.color->a < 0 || item.color->a > 1)) std::abort();
  }
  if (engine::ui::StripRichText(text).size() > text.size()) std::abort();
  if (text.find('<') == std::string_view::npos && text.find('\n') == std::string_view::npos &&
      engine::ui::StripRichText(text) != text)
    std::abort();
  return 0;
}
