#pragma once

#include <string>

#include "core/runtime/context.hpp"
#include "core/runtime/static_slot.hpp"
#include "core/scene_loading/scene_load_listener.hpp"
#include "engine/object/component.hpp"
#include "engine/object/ref.hpp"

namespace vantrel::runtime {

/// Loads a scene in the background on a routine context (the game manager, which makes
/// itself the context when it wakes), telling a listener how far the load is, and lets
/// the scene activate only once the listener's completion step has ended.
class AsyncSceneLoader {
 public:
  /// The context load routines run on; a component context (the game manager) is
  /// forgotten once it is destroyed. Null forgets it.
  static void SetContext(IContext* context);

  /// Starts `LoadSceneRoutine` on the context; does nothing without one.
  static void LoadSceneAsync(std::string sceneName, ISceneLoadListener* listener = nullptr);

  /// Loads the scene with its activation held back, reports the progress every frame until
  /// everything but the activation is done, runs the listener's completion, then allows the
  /// activation. A listener whose component goes away meanwhile is no longer called.
  static engine::Routine LoadSceneRoutine(std::string sceneName, ISceneLoadListener* listener);

 private:
  static IContext* Context() { return s_contextOwner ? s_context.Get() : nullptr; }

  static inline vantrel::runtime::StaticSlot<IContext*> s_context;
  static inline engine::Ref<engine::Component> s_contextOwner;
};

}  // namespace vantrel::runtime
