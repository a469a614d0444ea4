// Cost of one fixed step of the stacking physics: the bird on a stack of 50 eggs sliding
// along the ground, every body moved by its script with two casts per step. Also counts the
// heap allocations per step through the binary's counting operator new; in the steady state
// there must be none.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/allocation_counter.hpp"
#include "engine/loop/world.hpp"
#include "engine/physics/box_collider2d.hpp"
#include "engine/physics/physics_system.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "gameplay/physics/physics_script_registry.hpp"
#include "gameplay/physics/yolky_physics_script.hpp"

namespace {

constexpr int kEggs = 50;
constexpr float kEggSize = 0.5f;
constexpr float kGap = yolkrise::YolkyPhysicsScript::ShellRadius;
constexpr double kFixedStep = 0.02;

yolkrise::YolkyPhysicsScript& AddScriptBody(engine::World& world, std::string name, engine::Vec2 centre,
                                            engine::Vec2 size) {
  engine::GameObject& object = world.CreateGameObject(std::move(name));
  object.GetTransform().SetPosition(engine::Vec3(centre));
  auto& body = object.AddComponent<engine::Rigidbody2D>();
  body.SetBodyType(engine::RigidbodyType2D::Kinematic);
  auto& box = object.AddComponent<engine::BoxCollider2D>();
  box.SetSize(size);
  auto& script = object.AddComponent<yolkrise::YolkyPhysicsScript>();
  script.SetRigidbody(&body);
  script.SetCollider(&box);
  script.SetTargetVelocity({5.0f, 0.0f});
  return script;
}

void StackOfFiftyEggs(benchmark::State& state) {
  yolkrise::PhysicsScriptRegistry::Clear();
  {
    engine::World world;
    world.AddSystem<engine::PhysicsSystem>();
    engine::GameObject& ground = world.CreateGameObject("Ground");
    ground.GetTransform().SetPosition({0.0f, -0.5f, 0.0f});
    ground.AddComponent<engine::BoxCollider2D>().SetSize({1.0e5f, 1.0f});
    float y = kGap + kEggSize * 0.5f;
    for (int i = 0; i < kEggs; ++i, y += kEggSize + kGap)
      AddScriptBody(world, "Egg" + std::to_string(i), {0.0f, y}, {kEggSize, kEggSize});
    AddScriptBody(world, "Bird", {0.0f, y + 0.25f}, {1.0f, 1.0f});

    for (int i = 0; i < 200; ++i) world.Step(kFixedStep);  // settle: first frames, contacts, pools

    const long long before = yolkrise::bench::AllocationCount();
    for (auto _ : state) world.Step(kFixedStep);  // one frame, one fixed step
    const long long after = yolkrise::bench::AllocationCount();
    state.counters["allocs_per_step"] =
        benchmark::Counter(static_cast<double>(after - before) / static_cast<double>(state.iterations()));
    state.counters["bodies"] = kEggs + 1;
  }
  yolkrise::PhysicsScriptRegistry::Clear();
}

BENCHMARK(StackOfFiftyEggs)->Unit(benchmark::kMicrosecond);

}  // namespace
