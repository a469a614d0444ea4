/*
 * Turns the JSON bytes of an atlas into one shared texture and a map of named sprites over it. The
 * picture is decoded before the regions are read, because each region is checked against its real
 * size. A failed check returns null with a reason and never a partly filled atlas.
 */
#include "engine/render/sprite_atlas.hpp"

#include <SDL2/SDL_image.h>

#include <optional>

#include "engine/codec/base64.hpp"
#include "engine/render/texture.hpp"
#include "engine/serialization/json_codec.hpp"
#include "engine/serialization/json_fields.hpp"

namespace engine {

Sprite SpriteAtlas::GetSprite(std::string_view name) const {
  // The map's transparent comparison lets the view be looked up without building a string.
  const auto it = m_sprites.find(name);
  return it == m_sprites.end() ? Sprite() : it->second;
}

namespace {

std::shared_ptr<const Texture> DecodePng(const std::string& png, const std::string& name) {
  // The stream reads the string's own memory without copying it, so the string must outlive the
  // decoding, which ends within this call.
  SDL_RWops* stream = SDL_RWFromConstMem(png.data(), static_cast<int>(png.size()));
  // SDL gives no stream for a buffer of size zero, so an empty picture stops here.
  if (!stream) return nullptr;
  SDL_Surface* surface = IMG_LoadPNG_RW(stream);
  SDL_RWclose(stream);  // the PNG loader reads the stream but leaves it open
  return Texture::FromSurface(surface, name);
}

std::optional<Rect> ReadRegion(const serialization::Json& json, int width, int height) {
  if (!json.is_object()) return std::nullopt;
  for (const char* key : {"x", "y", "width", "height"})
    if (!json.contains(key) || !json[key].is_number_integer()) return std::nullopt;
  const int x = json["x"].get<int>(), y = json["y"].get<int>();
  const int w = json["width"].get<int>(), h = json["height"].get<int>();
  // Subtracting on the right keeps a huge x from overflowing, as x + w could; w and h are known to
  // be at least 1 by then. In a picture 64 wide, a region 16 wide fits at x 48 (48 > 48 is false)
  // and is refused at 49.
  if (x < 0 || y < 0 || w < 1 || h < 1 || x > width - w || y > height - h) return std::nullopt;
  return Rect{static_cast<float>(x), static_cast<float>(y), static_cast<float>(w), static_cast<float>(h)};
}

}  // namespace

std::shared_ptr<SpriteAtlas> ReadSpriteAtlas(std::string_view bytes, std::string& error) {
  std::optional<serialization::Json> root = serialization::ParseJson(std::string(bytes), &error);
  if (!root) return nullptr;
  const serialization::Json& json = *root;
  if (!json.is_object() || !json.contains("tag") || !json["tag"].is_string() || !json.contains("png") ||
      !json["png"].is_string() || !json.contains("sprites") || !json["sprites"].is_object()) {
    error = "a sprite atlas needs a \"tag\", a \"png\" and its \"sprites\"";
    return nullptr;
  }
  const std::string tag = json["tag"].get<std::string>();
  const std::optional<std::string> png = Base64Decode(json["png"].get<std::string>(), &error);
  if (!png) return nullptr;
  const std::shared_ptr<const Texture> texture = DecodePng(*png, tag);
  if (!texture) {
    error = "the picture of the sprite atlas '" + tag + "' is not a readable PNG";
    return nullptr;
  }
  const float pixelsPerUnit = json.value("pixelsPerUnit", 100.0f);
  // Refused here because the Sprite constructor would quietly replace such a value with 100.
  if (!(pixelsPerUnit > 0.0f)) {
    error = "the sprite atlas '" + tag + "' needs pixels per unit above zero";
    return nullptr;
  }
  std::map<std::string, Sprite, std::less<>> sprites;
  for (const auto& [name, region] : json["sprites"].items()) {
    const std::optional<Rect> rect = ReadRegion(region, texture->Width(), texture->Height());
    if (!rect) {
      error = "the region '" + name + "' of the sprite atlas '" + tag + "' is not inside its picture";
      return nullptr;
    }
    // Each sprite shares ownership of the texture, so the picture lives on while one of them does,
    // even after the atlas is gone.
    sprites.emplace(name, Sprite(texture, *rect, pixelsPerUnit, {0.5f, 0.5f}));
  }
  return std::make_shared<SpriteAtlas>(tag, std::move(sprites));
}

}  // namespace engine
