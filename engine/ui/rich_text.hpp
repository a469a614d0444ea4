#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/vec.hpp"

namespace engine::ui {

/// A piece of marked-up text: a run of characters in one style, an inline sprite of the
/// font's sprite sheet, or a line break.
struct RichTextItem {
  enum class Kind { Text, Sprite, LineBreak };
  Kind kind = Kind::Text;
  std::string text;
  int sprite = -1;
  std::optional<Color> color;  // none: the text's own colour
  bool bold = false;

  bool operator==(const RichTextItem&) const = default;
};

/// Splits marked-up text into items. Understood: "<color=#RRGGBB>" (any HTML colour, also in
/// quotes) to "</color>" (nested), "<b>" to "</b>", "<sprite=N>" (N a whole number from 0).
/// Any other tag, or one that does not parse, is text as written.
std::vector<RichTextItem> ParseRichText(std::string_view text);

/// The items laid out as plain text without markup (sprites left out).
std::string StripRichText(std::string_view text);

}  // namespace engine::ui
