#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/render/sprite.hpp"

namespace engine::ui {

/// The inline sprites of rich text ("<sprite=N>"), one sheet per font file: N is the index
/// in the font's sheet. The game installs its sheets at start.
class RichTextSprites {
 public:
  /// The sheet of a font file; an empty path is the default font.
  static void SetSheet(std::string_view fontPath, std::vector<Sprite> sprites);
  /// The sheet as a row of `cells` square cells of an image below the streaming-assets
  /// folder, read when a text first needs it.
  static void SetSheetFile(std::string_view fontPath, std::string file, int cells);
  /// The same with the sprite index of each cell, in the row's order: a sheet can leave
  /// indexes out (they stay missing) and still keep the numbers the texts use.
  static void SetSheetFile(std::string_view fontPath, std::string file, std::vector<int> cellIndexes);
  /// Null when the font has no sheet or its sheet no such index (logged once per font and index).
  static const Sprite* Find(std::string_view fontPath, int index);
  static void Clear();
};

}  // namespace engine::ui
