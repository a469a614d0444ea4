/*
 * Puts a level database, a piece pool and a generator into the strip's world and has the generator
 * build level 1. Later steps lean on earlier ones: the generator can be looked up only after the
 * scene build has made its object, and it is given its piece series before it generates.
 */
#include "tests/support/first_level.hpp"

#include "engine/scene/scene_build.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/serialization/json_codec.hpp"
#include "engine/serialization/json_fields.hpp"
#include "gameplay/level_pieces/level_piece_series_generator.hpp"
#include "gameplay/level_pieces/level_piece_series_loader.hpp"
#include "gameplay/level_info/level_info_database_manager_component.hpp"
#include "tests/support/bird_strip.hpp"

namespace yolkrise::testing {

LevelPieceSeriesGenerator& BuildFirstLevel(BirdStrip& strip) {
  strip.World().CreateGameObject("Levels").AddComponent<LevelInfoDatabaseManagerComponent>().Initialize(
      strip.Config().LevelConfig);
  {
    // The registry comes from the running scene manager, so the strip's world must already have
    // one.
    engine::SceneBuild build(strip.World(), engine::SceneManager::Find()->Registry());
    build.AddScene(*engine::serialization::ParseJson(R"({"objects": [
      {"name": "LevelPiecePool", "components": [{"type": "LevelPiecePool"}]},
      {"name": "LevelGenerator", "components": [
         {"type": "LevelPieceSeriesGenerator", "fields": {
            "_LevelEndTrigger": {"ref": "LevelGenerator/LevelEnd"}, "_LevelEndTilemap": {"ref": "LevelGenerator/LevelEndGround"},
            "_LevelPieceInfoLibrary": {"asset": "LevelPieceInfoLibrary"}}}],
       "children": [{"name": "LevelEnd", "prefab": "Prefabs/LevelEnd"},
                    {"name": "LevelEndGround", "prefab": "Prefabs/LevelEndGround"}]}]})"),
                   "first level");
    build.Finish();
  }
  // Both lookups are dereferenced unchecked, so the object name here must match the one in the
  // JSON above.
  auto& generator = *strip.World().FindGameObject("LevelGenerator")->GetComponent<LevelPieceSeriesGenerator>();
  generator.CurrentLevelPieceSeries = LevelPieceSeriesLoader::LoadLevelPieceSeries(1, 0);
  generator.GenerateLevel();
  return generator;
}

}  // namespace yolkrise::testing
