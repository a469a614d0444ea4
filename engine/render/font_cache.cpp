/*
 * Opens SDL_ttf fonts on first request and keeps each under its path and clamped size, so later
 * calls share one handle that the cache owns.
 */
#include "engine/render/font_cache.hpp"

#include <algorithm>

#include <SDL2/SDL_ttf.h>
#include <fmt/format.h>

#include "engine/log/log.hpp"

namespace engine {

FontCache::FontCache() {
  m_ready = TTF_Init() == 0;
  if (!m_ready) Log::Error(fmt::format("Text drawing is off: SDL_ttf did not start: {}", TTF_GetError()));
}

FontCache::~FontCache() {
  // Every font has to be closed before TTF_Quit; null entries are opens that failed.
  for (auto& [key, font] : m_fonts)
    if (font) TTF_CloseFont(font);
  if (m_ready) TTF_Quit();
}

TTF_Font* FontCache::Get(int pixelSize, const std::string& path) {
  if (!m_ready) return nullptr;
  pixelSize = std::clamp(pixelSize, 1, 512);
  const auto key = std::make_pair(path, pixelSize);
  if (auto it = m_fonts.find(key); it != m_fonts.end()) return it->second;
  TTF_Font* font = TTF_OpenFont(path.c_str(), pixelSize);
  if (!font) Log::Error(fmt::format("Font \"{}\" at {} px could not be opened: {}", path, pixelSize, TTF_GetError()));
  // A failed open is stored as null too, so it isn't retried or logged again.
  m_fonts.emplace(key, font);
  return font;
}

}  // namespace engine
