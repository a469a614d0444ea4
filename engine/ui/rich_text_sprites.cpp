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
  int cells = 0;
};

struct Sheets {
  std::map<std::string, std::vector<Sprite>, std::less<>> byFont;
  std::map<std::string, SheetFile, std::less<>> files;
  std::set<std::pair<std::string, int>> reported;
};

Sheets& Shared() {
  static Sheets sheets;
  return sheets;
}

std::string_view FontKey(std::string_view path) { return path.empty() ? std::string_view(FontCache::kDefaultFont) : path; }

}  // namespace

void RichTextSprites::SetSheet(std::string_view fontPath, std::vector<Sprite> sprites) {
  Shared().byFont[std::string(FontKey(fontPath))] = std::move(sprites);
}

void RichTextSprites::SetSheetFile(std::string_view fontPath, std::string file, int cells) {
  Shared().byFont.erase(std::string(FontKey(fontPath)));
  Shared().files[std::string(FontKey(fontPath))] = SheetFile{std::move(file), cells};
}

const Sprite* RichTextSprites::Find(std::string_view fontPath, int index) {
  Sheets& sheets = Shared();
  const std::string_view font = FontKey(fontPath);
  if (const auto file = sheets.files.find(font); file != sheets.files.end()) {
    const Sprite strip = SpriteLibrary::File(file->second.file);
    std::vector<Sprite> cells;
    if (strip && file->second.cells > 0) {
      const float w = strip.Region().width / static_cast<float>(file->second.cells), h = strip.Region().height;
      for (int i = 0; i < file->second.cells; ++i) cells.push_back(strip.Cut(Rect{w * static_cast<float>(i), 0.0f, w, h}));
    }
    sheets.byFont[std::string(font)] = std::move(cells);
    sheets.files.erase(file);
  }
  const auto it = sheets.byFont.find(font);
  if (it != sheets.byFont.end() && index >= 0 && index < static_cast<int>(it->second.size()) && it->second[index])
    return &it->second[index];
  if (sheets.reported.emplace(std::string(font), index).second)
    Log::Warning("Rich text: the sprite sheet of " + std::string(font) + " has no sprite " + std::to_string(index));
  return nullptr;
}

void RichTextSprites::Clear() {
  Shared().byFont.clear();
  Shared().files.clear();
  Shared().reported.clear();
}

}  // namespace engine::ui
