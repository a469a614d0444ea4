/*
 * Holds one sprite sheet per font in shared static state and finds inline sprites in it. A sheet
 * named as a file is only noted down; the first lookup for its font cuts the picture into cells,
 * stores them as a ready sheet and drops the note. Later lookups then go straight to the stored
 * cells.
 */
#include "engine/ui/rich_text_sprites.hpp"

#include <map>
#include <mutex>
#include <set>

#include "engine/log/log.hpp"
#include "engine/render/font_cache.hpp"
#include "engine/render/sprite_library.hpp"

namespace engine::ui {

namespace {

struct SheetFile {
  std::string file;
  /// The sprite index of each cell, in the row's order.
  std::vector<int> indexes;
};

struct Sheets {
  // The transparent comparison lets a lookup use a string view without building a string.
  std::map<std::string, std::vector<Sprite>, std::less<>> byFont;
  std::map<std::string, SheetFile, std::less<>> files;
  std::set<std::pair<std::string, int>> reported;
};

Sheets& Shared() {
  static Sheets sheets;
  return sheets;
}

// An empty path and the default font's own path share one entry.
std::string_view FontKey(std::string_view path) { return path.empty() ? std::string_view(FontCache::kDefaultFont) : path; }

}  // namespace

void RichTextSprites::SetSheet(std::string_view fontPath, std::vector<Sprite> sprites) {
  Shared().byFont[std::string(FontKey(fontPath))] = std::move(sprites);
}

void RichTextSprites::SetSheetFile(std::string_view fontPath, std::string file, int cells) {
  std::vector<int> indexes;
  for (int i = 0; i < cells; ++i) indexes.push_back(i);
  SetSheetFile(fontPath, std::move(file), std::move(indexes));
}

void RichTextSprites::SetSheetFile(std::string_view fontPath, std::string file, std::vector<int> cellIndexes) {
  // Cells cut from an earlier sheet go away here, and with them the sprites that earlier lookups
  // returned pointers to.
  Shared().byFont.erase(std::string(FontKey(fontPath)));
  Shared().files[std::string(FontKey(fontPath))] = SheetFile{std::move(file), std::move(cellIndexes)};
}

const Sprite* RichTextSprites::Find(std::string_view fontPath, int index) {
  Sheets& sheets = Shared();
  const std::string_view font = FontKey(fontPath);
  if (const auto file = sheets.files.find(font); file != sheets.files.end()) {
    const Sprite strip = SpriteLibrary::File(file->second.file);
    std::vector<Sprite> cells;
    // Square cells: a sheet with more cells than named (a newer picture) still cuts true.
    const float side = strip ? strip.Region().height : 0.0f;
    for (std::size_t i = 0; i < file->second.indexes.size() && side > 0.0f; ++i) {
      const int index = file->second.indexes[i];
      const float x = side * static_cast<float>(i);
      // A strip 100 wide and 32 high yields cells at 0, 32 and 64; a fourth would end at 128 and
      // is skipped. A negative index skips its cell, but the cells after it keep their places.
      if (index < 0 || x + side > strip.Region().width) continue;
      // Indexes 0 and 3 give four slots; 1 and 2 hold empty sprites, which the check at the end
      // treats as missing.
      if (static_cast<std::size_t>(index) >= cells.size()) cells.resize(static_cast<std::size_t>(index) + 1);
      cells[static_cast<std::size_t>(index)] = strip.Cut(Rect{x, 0.0f, side, side});
    }
    sheets.byFont[std::string(font)] = std::move(cells);
    // The font view points at the caller's path or the default name, not at the erased key, so it
    // can still be used below.
    sheets.files.erase(file);
  }
  const auto it = sheets.byFont.find(font);
  if (it != sheets.byFont.end() && index >= 0 && index < static_cast<int>(it->second.size()) && it->second[index])
    return &it->second[index];
  // The insertion succeeds only the first time for a font and index, which keeps a text looked up
  // again and again from flooding the log.
  if (sheets.reported.emplace(std::string(font), index).second)
    Log::Warning("Rich text: the sprite sheet of " + std::string(font) + " has no sprite " + std::to_string(index));
  return nullptr;
}

void RichTextSprites::Clear() {
  Shared().byFont.clear();
  Shared().files.clear();
  // Forgetting the reports lets a sprite that is still missing be logged again.
  Shared().reported.clear();
}

}  // namespace engine::ui
