/*
 * Checks that sprite, camera and trail fields written as JSON reach the components, survive
 * copying, and can be written back as data. The fixture writes a small picture and a prefab into a
 * temporary resources folder; the tests instantiate the prefab or read sprite values directly,
 * then compare the results. Sprites are resolved through the process-wide SpriteLibrary, which
 * hands out shared pixels, so it is emptied around each test. Bad data must leave an empty sprite
 * and a log message, not stop the prefab from being made.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include "engine/log/log.hpp"
#include "engine/loop/world.hpp"
#include "engine/register_components.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/sprite_library.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/trail_renderer.hpp"
#include "engine/scene/component_registry.hpp"
#include "engine/scene/instantiate.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/serialization/json_fields.hpp"
#include "tests/support/scene_files.hpp"
#include "tests/support/temp_dir.hpp"

namespace {

using engine::GameObject;
using engine::SpriteRenderer;

// A 4 x 2 opaque PNG under the assets folder.
void WritePng(const std::filesystem::path& path) {
  std::filesystem::create_directories(path.parent_path());
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 4, 2, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 200, 40, 40, 255));
  // ASSERT macros return from the function they stand in and so need one that returns void. A
  // failure here marks the test as failed and leaves this helper, but the constructor that called
  // it goes on.
  ASSERT_EQ(IMG_SavePNG(surface, path.string().c_str()), 0);
  SDL_FreeSurface(surface);
}

// Member order matters: the root takes its path from the folder, and the scene manager needs the
// world and the registry. The constructor body runs after all of them, so the files are written
// with the resources root already in place.
class RenderComponentsData : public ::testing::Test {
 protected:
  RenderComponentsData() {
    // The library is static and outlives a test. Clearing it here and in the destructor keeps
    // pixels read from one test's folder from being handed to the next.
    engine::SpriteLibrary::Clear();
    engine::RegisterComponents(m_registry);
    WritePng(m_dir.Path() / "Sprites" / "brick.png");
    yolkrise::testing::WriteTextFile(m_dir.Path() / "Prefabs" / "Layer.json", R"({
      "name": "Layer", "children": [
        {"name": "Hill", "components": [{"type": "SpriteRenderer", "fields": {
           "SortingLayer": "Default", "SortingOrder": -5,
           "Sprite": {"shape": "rect", "width": 64, "height": 32, "pixelsPerUnit": 16, "pivot": {"x": 0, "y": 0}},
           "Color": {"r": 0.2, "g": 0.6, "b": 0.3, "a": 1}, "FlipX": true, "DrawMode": 2, "Size": {"x": 12, "y": 2}}}]},
        {"name": "Brick", "components": [{"type": "SpriteRenderer", "fields": {
           "Sprite": {"file": "Sprites/brick.png", "pixelsPerUnit": 2}}}]},
        {"name": "View", "tag": "MainCamera", "components": [{"type": "Camera", "fields": {
           "OrthographicSize": 10.5, "ClearFlags": 1, "Depth": 2, "CullingMask": 6,
           "BackgroundColor": {"r": 0, "g": 0, "b": 1, "a": 1}}}]},
        {"name": "Trail", "components": [{"type": "TrailRenderer", "fields": {
           "Time": 0.8, "MinVertexDistance": 0.05, "StartColor": {"r": 1, "g": 1, "b": 0, "a": 1}, "Emitting": false}}]}
      ]})");
  }
  ~RenderComponentsData() override { engine::SpriteLibrary::Clear(); }

  // The result of Find is used unchecked, so pass only names the object has as children; a
  // misspelt one does not end in an ordinary test failure.
  GameObject& Child(GameObject& root, const char* name) { return root.GetTransform().Find(name)->GetGameObject(); }

  yolkrise::testing::TempDir m_dir;
  yolkrise::testing::ScopedResourcesRoot m_root{m_dir.Path()};
  engine::ComponentRegistry m_registry;
  engine::LogCapture m_log;
  engine::World m_world;
  engine::SceneManager& m_scenes = m_world.AddSystem<engine::SceneManager>(m_world, m_registry);
};

TEST_F(RenderComponentsData, PrefabDataSetsSpritesCamerasAndTrails) {
  GameObject* layer = engine::InstantiatePrefab("Prefabs/Layer");
  ASSERT_NE(layer, nullptr);
  const SpriteRenderer& hill = *Child(*layer, "Hill").GetComponent<SpriteRenderer>();
  EXPECT_EQ(hill.SortingOrder(), -5);
  // 64 x 32 pixels at 16 pixels per unit make 4 x 2 units. This is the sprite's own size; the
  // renderer's Size of 12 x 2, checked below, is a separate field for the tiled drawing.
  EXPECT_EQ(hill.GetSprite().Size(), (engine::Vec2{4.0f, 2.0f}));
  EXPECT_EQ(hill.GetSprite().Pivot(), (engine::Vec2{0.0f, 0.0f}));
  EXPECT_EQ(hill.GetColor(), (engine::Color{0.2f, 0.6f, 0.3f, 1.0f}));
  EXPECT_TRUE(hill.FlipX());
  // Enums are stored as numbers in the data: 2 stands for Tiled here, and 1 for Nothing in the
  // camera's ClearFlags. Reordering either enum would change what existing data means.
  EXPECT_EQ(hill.DrawMode(), engine::SpriteDrawMode::Tiled);
  EXPECT_EQ(hill.Size(), (engine::Vec2{12.0f, 2.0f}));

  const SpriteRenderer& brick = *Child(*layer, "Brick").GetComponent<SpriteRenderer>();
  ASSERT_TRUE(brick.GetSprite().IsValid());
  // The picture has 4 x 2 pixels, and the prefab gives 2 pixels per unit.
  EXPECT_EQ(brick.GetSprite().Size(), (engine::Vec2{2.0f, 1.0f}));

  const engine::Camera& view = *Child(*layer, "View").GetComponent<engine::Camera>();
  EXPECT_FLOAT_EQ(view.OrthographicSize(), 10.5f);
  EXPECT_EQ(view.ClearFlags(), engine::CameraClearFlags::Nothing);
  EXPECT_FLOAT_EQ(view.Depth(), 2.0f);
  // The culling mask has one bit per layer: 6 is binary 110, so layers 1 and 2 are shown and layer
  // 0 is not.
  EXPECT_FALSE(view.Shows(0));
  EXPECT_TRUE(view.Shows(2));
  EXPECT_EQ(engine::Camera::Main(), &view);

  const engine::TrailRenderer& trail = *Child(*layer, "Trail").GetComponent<engine::TrailRenderer>();
  EXPECT_FLOAT_EQ(trail.Time(), 0.8f);
  EXPECT_FLOAT_EQ(trail.MinVertexDistance(), 0.05f);
  EXPECT_EQ(trail.StartColor(), (engine::Color{1, 1, 0, 1}));
  EXPECT_FALSE(trail.Emitting());
  EXPECT_EQ(m_log.CountAtLeast(engine::LogLevel::Error), 0);
}

TEST_F(RenderComponentsData, ACopiedObjectKeepsItsSpritesWhileSpritesMadeInCodeAreLeftEmpty) {
  GameObject* layer = engine::InstantiatePrefab("Prefabs/Layer");
  ASSERT_NE(layer, nullptr);
  // Made a child of the prefab's root so that copying the root takes it along.
  GameObject& loose = m_world.CreateGameObject("Loose", &layer->GetTransform());
  // Pixels the library did not make cannot be named in data.
  loose.AddComponent<SpriteRenderer>(engine::Sprite(engine::MakeShapeTexture(engine::SpriteShape::Circle, 8, 8)));

  GameObject* copy = engine::Instantiate(*layer);
  ASSERT_NE(copy, nullptr);
  const SpriteRenderer& original = *Child(*layer, "Hill").GetComponent<SpriteRenderer>();
  const SpriteRenderer& hill = *Child(*copy, "Hill").GetComponent<SpriteRenderer>();
  EXPECT_EQ(hill.GetSprite(), original.GetSprite());  // the same shared pixels
  EXPECT_EQ(Child(*copy, "Brick").GetComponent<SpriteRenderer>()->GetSprite(),
            Child(*layer, "Brick").GetComponent<SpriteRenderer>()->GetSprite());
  // The copy still gets its child and its renderer; only the sprite is empty, because no file or
  // shape describes its pixels.
  EXPECT_FALSE(Child(*copy, "Loose").GetComponent<SpriteRenderer>()->GetSprite().IsValid());
}

TEST_F(RenderComponentsData, SpritesSharingPixelsAreWrittenBackEachWithItsOwnScaleAndPivot) {
  using engine::serialization::Json;
  struct Case {
    Json read;
    Json written;
  };
  // The pairs also pin the defaults: data without a scale or pivot is written back with 100 pixels
  // per unit and a pivot of 0.5, 0.5, and a shape gains a corner radius of 0. The first two cases
  // share one file and the last two one shape of one size, while scale and pivot differ.
  const std::vector<Case> cases = {
      {{{"file", "Sprites/brick.png"}}, {{"file", "Sprites/brick.png"}, {"pixelsPerUnit", 100.0}, {"pivot", {{"x", 0.5}, {"y", 0.5}}}}},
      {{{"file", "Sprites/brick.png"}, {"pixelsPerUnit", 4}, {"pivot", {{"x", 0}, {"y", 1}}}},
       {{"file", "Sprites/brick.png"}, {"pixelsPerUnit", 4.0}, {"pivot", {{"x", 0.0}, {"y", 1.0}}}}},
      {{{"shape", "circle"}, {"width", 8}, {"height", 6}},
       {{"shape", "circle"}, {"width", 8}, {"height", 6}, {"cornerRadius", 0}, {"pixelsPerUnit", 100.0}, {"pivot", {{"x", 0.5}, {"y", 0.5}}}}},
      {{{"shape", "circle"}, {"width", 8}, {"height", 6}, {"pixelsPerUnit", 2}, {"pivot", {{"x", 1}, {"y", 0}}}},
       {{"shape", "circle"}, {"width", 8}, {"height", 6}, {"cornerRadius", 0}, {"pixelsPerUnit", 2.0}, {"pivot", {{"x", 1.0}, {"y", 0.0}}}}},
  };
  // Read one after the other, so the later ones are handed the pixels of the earlier.
  std::vector<engine::Sprite> sprites(cases.size());
  std::vector<std::string> errors;
  for (std::size_t i = 0; i < cases.size(); ++i)
    ASSERT_TRUE(engine::serialization::ReadJsonValue(cases[i].read, sprites[i], "Sprite", errors)) << i;
  EXPECT_TRUE(errors.empty());
  EXPECT_EQ(sprites[0].GetTexture(), sprites[1].GetTexture());
  EXPECT_EQ(sprites[2].GetTexture(), sprites[3].GetTexture());
  // Writing starts only after all four are read. If scale or pivot were kept with the shared
  // pixels instead of the sprite, one case of each pair would come back with the values of the
  // other.
  for (std::size_t i = 0; i < cases.size(); ++i)
    EXPECT_EQ(engine::serialization::WriteJsonValue(sprites[i]), cases[i].written) << i;
}

TEST_F(RenderComponentsData, BadSpriteDataIsReportedWithItsFieldAndLeavesTheSpriteEmpty) {
  // Four ways to go wrong: a shape name that does not exist, text where an object is expected, a
  // missing file, and a path that climbs out of the assets folder.
  yolkrise::testing::WriteTextFile(m_dir.Path() / "Prefabs" / "Bad.json", R"({
    "name": "Bad", "children": [
      {"name": "Star", "components": [{"type": "SpriteRenderer", "fields": {"Sprite": {"shape": "star"}}}]},
      {"name": "Text", "components": [{"type": "SpriteRenderer", "fields": {"Sprite": "bird.png"}}]},
      {"name": "Gone", "components": [{"type": "SpriteRenderer", "fields": {"Sprite": {"file": "Sprites/none.png"}}}]},
      {"name": "Out", "components": [{"type": "SpriteRenderer", "fields": {"Sprite": {"file": "../secret.png"}}}]}]})");
  GameObject* bad = engine::InstantiatePrefab("Prefabs/Bad");
  ASSERT_NE(bad, nullptr);
  for (const char* name : {"Star", "Text", "Gone", "Out"})
    EXPECT_FALSE(Child(*bad, name).GetComponent<SpriteRenderer>()->GetSprite().IsValid()) << name;
  // The message leads to the spot in the data: the object's path, with the (Clone) that
  // instantiating adds to the root's name, then component, field and the key inside the sprite.
  EXPECT_TRUE(m_log.Contains("'Bad(Clone)/Star', field 'SpriteRenderer.Sprite.shape': unknown shape 'star'"));
  EXPECT_TRUE(m_log.Contains("field 'SpriteRenderer.Sprite': expected a sprite"));
  EXPECT_TRUE(m_log.Contains("Sprites/none.png"));
  EXPECT_TRUE(m_log.Contains("only paths inside the assets folder"));
}

}  // namespace
