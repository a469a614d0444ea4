#pragma once

#include "engine/routine/routine.hpp"

namespace vantrel::runtime {

/// Something that runs routines for code that owns no scene object: the game manager is
/// the context of chains of steps, the scene loader and the asset instantiator.
class IContext {
 public:
  virtual ~IContext() = default;
  virtual engine::RoutineHandle StartRoutine(engine::Routine routine) = 0;
  virtual void StopRoutine(engine::RoutineHandle handle) = 0;
};

}  // namespace vantrel::runtime
