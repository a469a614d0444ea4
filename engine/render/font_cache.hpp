#pragma once

#include <map>
#include <string>
#include <utility>

typedef struct _TTF_Font TTF_Font;

namespace engine {

/// Open fonts by file and pixel size. Holds SDL_ttf open while it lives.
class FontCache {
 public:
  static constexpr const char* kDefaultFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

  FontCache();
  ~FontCache();
  FontCache(const FontCache&) = delete;
  FontCache& operator=(const FontCache&) = delete;

  /// Null when the font cannot be opened (logged once per file and size).
  TTF_Font* Get(int pixelSize, const std::string& path = kDefaultFont);

 private:
  bool m_ready = false;
  std::map<std::pair<std::string, int>, TTF_Font*> m_fonts;
};

}  // namespace engine
