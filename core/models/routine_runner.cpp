/*
 * Starts routines on one shared component, which Instance finds through s_instance or makes on a
 * new object in the current world. Run passes the routine to it.
 */
#include "core/models/routine_runner.hpp"

#include "engine/log/log.hpp"
#include "engine/loop/world.hpp"

namespace vantrel::models {

engine::Ref<RoutineRunner> RoutineRunner::s_instance;

RoutineRunner* RoutineRunner::Instance() {
  // While the reference still yields a runner it is reused; otherwise a new one is made and
  // stored.
  if (RoutineRunner* runner = s_instance.Get()) return runner;
  engine::World* world = engine::World::TryCurrent();
  if (!world) return nullptr;
  engine::GameObject& holder = world->CreateGameObject("RoutineRunner");
  world->DontDestroyOnLoad(holder);
  RoutineRunner& runner = holder.AddComponent<RoutineRunner>();
  s_instance = engine::Ref<RoutineRunner>(runner);
  return &runner;
}

engine::RoutineHandle RoutineRunner::Run(engine::Routine routine) {
  RoutineRunner* runner = Instance();
  if (!runner) {
    engine::Log::Error("Can't run a routine because no world is running");
    // The caller gets a default handle, and the routine is destroyed unstarted.
    return {};
  }
  return runner->RunLocal(std::move(routine));
}

}  // namespace vantrel::models
