#pragma once

#include "core/runtime/vantrel_behaviour.hpp"
#include "engine/object/ref.hpp"

namespace vantrel::models {

/// Runs frame-driven routines for code that has no component of its own (the model
/// store's loads). The shared runner lives on a scene object of its own that is kept
/// across scene changes, made in the current world on first use.
class RoutineRunner final : public vantrel::runtime::VantrelBehaviour {
  ENGINE_COMPONENT("RoutineRunner")
 public:
  /// Starts the routine on the shared runner; logs an error and drops it without a world.
  static engine::RoutineHandle Run(engine::Routine routine);
  /// The shared runner, made on first use; none without a world.
  static RoutineRunner* Instance();
  engine::RoutineHandle RunLocal(engine::Routine routine) { return StartRoutine(std::move(routine)); }

 private:
  static engine::Ref<RoutineRunner> s_instance;
};

}  // namespace vantrel::models
