/*
 * Turns sprite data into sprites and back. File and Shape fetch a sprite from one shared
 * SpriteCache and pass it through Remember, which files a small JSON description under the
 * texture's id. SourceOf looks that description up again, and the JSON reader and writer at the
 * end are built on these calls. Cache, root and descriptions sit in a single static state and are
 * dropped together, so a sprite kept past that point still draws but has no known source.
 */
#include "engine/render/sprite_library.hpp"

#include <filesystem>
#include <memory>
#include <unordered_map>

#include "engine/platform/paths.hpp"
#include "engine/render/sprite_cache.hpp"
#include "engine/render/texture.hpp"
#include "engine/serialization/json_fields.hpp"
#include "engine/statics/static_reset.hpp"

namespace engine {

namespace {

struct LibraryState {
  // The folder the present cache was built for, compared with the current one on every request.
  std::filesystem::path root;
  std::unique_ptr<SpriteCache> cache;
  // How each texture the cache handed out was made, by texture id.
  std::unordered_map<std::uint64_t, serialization::Json> sources;
};

// A function-local static is built on first use, so other static objects may call in during
// start-up whatever the order of initialisation.
LibraryState& State() {
  static LibraryState state;
  return state;
}

SpriteCache& Cache() {
  LibraryState& s = State();
  const std::filesystem::path root = Paths::StreamingAssetsPath();
  if (!s.cache || s.root != root) {
    s.root = root;
    s.cache = std::make_unique<SpriteCache>(root);
    // The new cache makes textures with new ids, so the old descriptions would only pile up.
    s.sources.clear();
  }
  return *s.cache;
}

// The cache hands a texture out again only for the same path or shape, so its source never
// changes: it is written down the first time only (sprites are read by the thousand).
template <class MakeSource>
Sprite Remember(Sprite sprite, MakeSource&& makeSource) {
  if (!sprite.IsValid()) return sprite;
  // One lookup both tests and inserts: makeSource runs only when the id is new, and repeated
  // requests build no JSON. The caller's Cache() call has already run, so a change of folder
  // cannot clear the entry just added.
  if (const auto [entry, added] = State().sources.try_emplace(sprite.GetTexture()->Id()); added)
    entry->second = makeSource();
  return sprite;
}

}  // namespace

Sprite SpriteLibrary::File(std::string_view path, float pixelsPerUnit, Vec2 pivot) {
  return Remember(Cache().Load(path, pixelsPerUnit, pivot), [&] { return serialization::Json{{"file", std::string(path)}}; });
}

Sprite SpriteLibrary::Shape(SpriteShape shape, int width, int height, float pixelsPerUnit, int cornerRadius,
                            Vec2 pivot) {
  // The pivot is set on the returned sprite and is no part of the cache request, so shapes
  // differing only in pivot share a texture.
  Sprite sprite = Cache().Shape(shape, width, height, pixelsPerUnit, cornerRadius).WithPivot(pivot);
  return Remember(std::move(sprite), [&] {
    return serialization::Json{
        {"shape", std::string(ToString(shape))}, {"width", width}, {"height", height}, {"cornerRadius", cornerRadius}};
  });
}

std::optional<serialization::Json> SpriteLibrary::SourceOf(const Sprite& sprite) {
  if (!sprite.IsValid()) return std::nullopt;
  const auto& sources = State().sources;
  const auto it = sources.find(sprite.GetTexture()->Id());
  if (it == sources.end()) return std::nullopt;
  return it->second;
}

// Also run by the static reset below. The next request finds no cache and builds one.
void SpriteLibrary::Clear() {
  LibraryState& s = State();
  s.cache.reset();
  s.sources.clear();
}

// Compares against ToString, the same names Shape writes, so both directions agree. A new shape
// must join this list to be readable.
std::optional<SpriteShape> SpriteLibrary::ShapeNamed(std::string_view name) {
  for (SpriteShape shape : {SpriteShape::Rect, SpriteShape::Circle, SpriteShape::RoundedRect, SpriteShape::Triangle})
    if (ToString(shape) == name) return shape;
  return std::nullopt;
}

namespace {

// The sprites read from a test's folder are forgotten with it.
const StaticReset kReset{&SpriteLibrary::Clear};

}  // namespace

}  // namespace engine

namespace engine::serialization {

// Null gives an empty sprite, and a string "file" wins over "shape" when both are present.
// Optional fields keep their defaults when absent: {"shape": "circle"} gives a 100 x 100 circle at
// 100 pixels per unit, one unit across.
bool JsonValue<Sprite>::Read(const Json& j, Sprite& v, const std::string& path, std::vector<std::string>& errors) {
  if (j.is_null()) {
    v = Sprite();
    return true;
  }
  constexpr const char* kExpected = "a sprite {\"file\": \"Path\"} or {\"shape\": \"rect\", ...}";
  if (!j.is_object()) return ReportType(path, kExpected, errors);
  float pixelsPerUnit = 100.0f;
  Vec2 pivot{0.5f, 0.5f};
  if (const auto it = j.find("pixelsPerUnit"); it != j.end()) ReadJsonValue(*it, pixelsPerUnit, path + ".pixelsPerUnit", errors);
  if (const auto it = j.find("pivot"); it != j.end()) ReadJsonValue(*it, pivot, path + ".pivot", errors);
  if (const auto file = j.find("file"); file != j.end() && file->is_string()) {
    v = SpriteLibrary::File(file->get<std::string>(), pixelsPerUnit, pivot);
    return true;
  }
  const auto shapeName = j.find("shape");
  if (shapeName == j.end() || !shapeName->is_string()) return ReportType(path, kExpected, errors);
  const std::optional<SpriteShape> shape = SpriteLibrary::ShapeNamed(shapeName->get<std::string>());
  if (!shape) {
    errors.push_back(path + ".shape: unknown shape '" + shapeName->get<std::string>() + "'");
    return false;
  }
  int width = 100, height = 100, cornerRadius = 0;
  if (const auto it = j.find("width"); it != j.end()) ReadJsonValue(*it, width, path + ".width", errors);
  if (const auto it = j.find("height"); it != j.end()) ReadJsonValue(*it, height, path + ".height", errors);
  if (const auto it = j.find("cornerRadius"); it != j.end()) ReadJsonValue(*it, cornerRadius, path + ".cornerRadius", errors);
  v = SpriteLibrary::Shape(*shape, width, height, pixelsPerUnit, cornerRadius, pivot);
  return true;
}

// Null stands for an empty sprite or one of unknown source. Scale and pivot belong to the sprite,
// not the shared texture, so they are added here to a copy of the description and the stored one
// stays as it was.
Json JsonValue<Sprite>::Write(const Sprite& v) {
  std::optional<Json> source = SpriteLibrary::SourceOf(v);
  if (!source) return Json(nullptr);
  (*source)["pixelsPerUnit"] = v.PixelsPerUnit();
  (*source)["pivot"] = WriteJsonValue(v.Pivot());
  return *source;
}

}  // namespace engine::serialization
