#pragma once

#include <memory>

#include "core/features/context.hpp"
#include "engine/object/component.hpp"

namespace yolkrise::testing {

// The least application context: runs routines on its own object. Register it with
// `vantrel::features::GlobalContext::Set` where code runs routines on the global context.
class RoutineHost : public engine::Component, public vantrel::features::IContext {
  ENGINE_COMPONENT("RoutineHost")
 public:
  engine::RoutineHandle StartRoutine(engine::Routine routine) override {
    return Component::StartRoutine(std::move(routine));
  }
  void StopRoutine(engine::RoutineHandle handle) override { Component::StopRoutine(handle); }
  void StopAllRoutines() override { Component::StopAllRoutines(); }
  std::shared_ptr<const vantrel::features::PlayerSettingsData> PlayerSettings() const override { return nullptr; }
};

}  // namespace yolkrise::testing
