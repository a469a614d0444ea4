/*
 * Gives the level piece tests a running world with scenes, physics and the game's components,
 * which they fill from JSON and advance by fixed frames. Resources come either from a temporary
 * folder, written through Write and its helpers, or from the shipped assets. Files should be
 * written before the code that loads them runs. Checkpoint index, length tracker and revive points
 * are static, so they are cleared when a world is made and again when it goes.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "economy/coins/register_coin_components.hpp"
#include "core/config/shared_app_config.hpp"
#include "core/register_components.hpp"
#include "engine/io/file_io.hpp"
#include "engine/serialization/json_codec.hpp"
#include "engine/log/log.hpp"
#include "engine/loop/world.hpp"
#include "engine/physics/box_collider2d.hpp"
#include "engine/physics/physics_system.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "engine/register_components.hpp"
#include "engine/scene/component_registry.hpp"
#include "engine/scene/scene_build.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/serialization/json_fields.hpp"
#include "gameplay/collision/tagged_object.hpp"
#include "gameplay/ghosts/revive_point_registry.hpp"
#include "gameplay/level_pieces/checkpoint_trigger.hpp"
#include "gameplay/level_pieces/level_piece_length_tracker.hpp"
#include "gameplay/level_pieces/level_piece_pool.hpp"
#include "gameplay/level_pieces/level_piece_pool_service.hpp"
#include "gameplay/level_pieces/level_piece_series_generator.hpp"
#include "gameplay/register_components.hpp"
#include "interior/register_interior_components.hpp"
#include "tests/support/scene_files.hpp"
#include "tests/support/temp_dir.hpp"

namespace yolkrise::testing {

constexpr double kFrame = 1.0 / 60.0;

// A world with scenes, physics and every game component, over a resources folder that the
// test fills with piece templates (or over the shipped assets).
class PieceTestWorld {
 public:
  // Exactly one resources root is made. It uses m_dir, which is therefore declared ahead of
  // m_root.
  explicit PieceTestWorld(bool shippedAssets = false)
      : m_root(shippedAssets ? std::make_unique<ScopedResourcesRoot>(kShippedAssets)
                             : std::make_unique<ScopedResourcesRoot>(m_dir.Path())) {
    // The registry is filled here, after the scene manager was given it and before a test can call
    // Build.
    engine::RegisterComponents(m_registry);
    core::RegisterComponents(m_registry);
    gameplay::RegisterComponents(m_registry);
    economy::RegisterCoinComponents(m_registry);  // the shipped prefabs hold the economy's flying coin
    interior::RegisterInteriorComponents(m_registry);  // and the level end's house its tiers
    world.AddSystem<engine::PhysicsSystem>();
    CheckpointTrigger::SetCurrentCheckpointIndex(0);
    LevelPieceLengthTracker::Reset();
    RevivePointRegistry::RevivePoints().clear();
  }
  ~PieceTestWorld() {
    // Cleared once more so that later tests in the same process, even those without this class, do
    // not inherit these values.
    CheckpointTrigger::SetCurrentCheckpointIndex(0);
    LevelPieceLengthTracker::Reset();
    RevivePointRegistry::RevivePoints().clear();
  }

  // A piece of `width` whose unload trigger is a child, as the shipped pieces have it.
  void WritePiece(const std::string& id, int width, const std::string& extraFields = "",
                  const std::string& extraChildren = "") {
    // The extra fields are appended directly after the last one, so a non-empty string must begin
    // with a comma. The same holds for extraChildren, which follows the Unload child.
    const std::string fields = R"("LevelPieceWidth": )" + std::to_string(width) + R"(, "PieceID": ")" + id +
                               R"(", "_UnloadTrigger": {"ref": "Unload"})" + extraFields;
    Write("LevelPieces/" + id + ".json",
          R"({"name": ")" + id + R"(", "components": [{"type": "LevelPieceBaseScript", "fields": {)" + fields +
              R"(}}], "children": [{"name": "Unload", "components": [
                 {"type": "BoxCollider2D", "fields": {"IsTrigger": true, "Size": {"x": 1, "y": 60}, "Offset": {"x": 0, "y": 25}}},
                 {"type": "LevelPieceUnloadTrigger", "fields": {"_LevelPieceScript": {"ref": "."}}}]})" +
              extraChildren + "]}");
  }
  void WriteLengths(const std::vector<std::pair<std::string, int>>& lengths) {
    std::string list;
    for (const auto& [id, length] : lengths)
      list += (list.empty() ? "" : ", ") + std::string(R"({"PieceID": ")") + id + R"(", "PieceLength": )" +
              std::to_string(length) + "}";
    Write("LevelPieceInfoLibrary.json", R"({"_LevelPieceInfoList": [)" + list + "]}");
  }
  // Writes go to the temporary folder in both modes, so with the shipped assets chosen they are
  // not under the active resources root.
  void Write(const std::string& relative, const std::string& text) { WriteTextFile(m_dir.Path() / relative, text); }

  // Builds objects from scene data (the form of a scene file) in the running world.
  void Build(const std::string& sceneJson) {
    // Component types are looked up by name in the registry. Finish comes after the scene has been
    // added and completes the build.
    engine::SceneBuild build(world, m_registry);
    build.AddScene(engine::serialization::Json::parse(sceneJson), "test scene");
    build.Finish();
  }

  LevelPiecePool& AddPool() { return world.CreateGameObject("LevelPiecePool").AddComponent<LevelPiecePool>(); }

  // A generator with its level end and decoration objects, reading the library resource.
  LevelPieceSeriesGenerator& AddGenerator() {
    // The generator names the library resource that WriteLengths writes, so in a temporary folder
    // the lengths belong there before this call.
    Build(R"({"objects": [
      {"name": "LevelGenerator", "components": [
         {"type": "LevelPieceSeriesGenerator", "fields": {
            "_LevelEndTrigger": {"ref": "LevelGenerator/LevelEnd"}, "_LevelEndTilemap": {"ref": "LevelGenerator/LevelEndTiles"},
            "_LevelConfiner": {"ref": "LevelGenerator/Confiner"},
            "_LevelPieceInfoLibrary": {"asset": "LevelPieceInfoLibrary"}}}],
       "children": [{"name": "LevelEnd"}, {"name": "LevelEndTiles"},
         {"name": "Confiner", "components": [{"type": "PolygonCollider2D"},
           {"type": "LevelConfiner", "fields": {"_Height": 30, "_OffsetY": -10, "_Collider2D": {"ref": "LevelGenerator/Confiner"}}}]}]}]})");
    return *world.FindGameObject("LevelGenerator")->GetComponent<LevelPieceSeriesGenerator>();
  }

  // A stand-in for the bird: a kinematic body tagged as the player's body (or as `tag`).
  engine::GameObject& AddRunner(engine::Vec3 position, ObjectTag tag = ObjectTag::PlayerBody) {
    // Runners share one name, so hold on to the returned reference instead of searching for them.
    auto& runner = world.CreateGameObject("Runner");
    runner.GetTransform().SetPosition(position);
    // Kinematic, so the runner keeps the place a test gives it instead of falling.
    runner.AddComponent<engine::Rigidbody2D>().SetBodyType(engine::RigidbodyType2D::Kinematic);
    runner.AddComponent<engine::BoxCollider2D>().SetSize({0.9f, 0.9f});
    runner.AddComponent<TaggedObject>().SetTag(tag);
    return runner;
  }
  void Step(int frames = 1) {
    // Time advances in equal steps, so results depend on the number of frames and not on the speed
    // of the machine.
    for (int i = 0; i < frames; ++i) world.Step(kFrame);
  }

  // The macro must be a string literal, since it is joined with "/assets" at compile time.
  static inline const std::filesystem::path kShippedAssets = YOLKRISE_SOURCE_DIR "/assets";

  // The shipped default configuration, as the configuration feature reads it.
  static std::shared_ptr<SharedAppConfig> ShippedConfiguration() {
    auto config = std::make_shared<SharedAppConfig>();
    const auto text = engine::ReadWholeFile(kShippedAssets / "config" / "default_config.json");
    const auto json = text ? engine::serialization::ParseJson(*text) : std::nullopt;
    // A missing file, unparsable text or a non-empty result from the overwrite all end in this
    // exception, so a caller never gets a half-read configuration.
    if (!json || !config->OverwriteFromJson(*json).empty()) throw std::runtime_error("the default configuration is not readable");
    return config;
  }

 private:
  // Members are destroyed in reverse order: the world goes first, while the registry, the
  // resources root and its folder still exist.
  TempDir m_dir;
  std::unique_ptr<ScopedResourcesRoot> m_root;
  engine::ComponentRegistry m_registry;

 public:
  // Declared before the world, so it also captures what is logged while the world is built and
  // torn down.
  engine::LogCapture log;
  engine::World world;
  // A reference to a system held by the world. It is added before the constructor's body runs, and
  // so ahead of the physics system.
  engine::SceneManager& scenes = world.AddSystem<engine::SceneManager>(world, m_registry);
};

}  // namespace yolkrise::testing
