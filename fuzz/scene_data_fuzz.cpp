// Feeds arbitrary text to the scene-data reader: parsed as JSON, then built as a prefab into a
// world with the engine's components registered, and stepped once with physics. Wrong data is
// reported, never fatal; the world is made afresh for every input so that its teardown runs
// the built objects' hooks.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/loop/world.hpp"
#include "engine/physics/physics_system.hpp"
#include "engine/register_components.hpp"
#include "engine/scene/component_registry.hpp"
#include "engine/scene/prefab.hpp"
#include "engine/scene/scene_build.hpp"
#include "engine/serialization/json_codec.hpp"
#include "engine/serialization/json_fields.hpp"
#include "fuzz/fuzz_input.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const engine::ComponentRegistry& registry = []() -> const engine::ComponentRegistry& {
    static engine::ComponentRegistry made;
    engine::RegisterComponents(made);
    return made;
  }();
  const std::string_view text = yolkrise::fuzz::InputText(data, size);
  auto json = engine::serialization::ParseJson(text);
  if (!json) return 0;

  engine::World world;
  world.AddSystem<engine::PhysicsSystem>();
  const engine::Prefab prefab("Fuzz/Prefab", "fuzz.json", std::move(*json));
  engine::SceneBuild build(world, registry);
  build.AddPrefab(prefab, nullptr);
  build.Finish();
  world.Step(1.0 / 60.0);
  return 0;
}
