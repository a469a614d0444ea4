/*
 * Runs a scene load as a routine on the registered context. The routine starts the load with
 * activation held back, then alternates between reporting progress to the listener and waiting a
 * frame, and permits activation last. Listener steps are awaited, so a slow one delays everything
 * after it.
 */
#include "core/scene_loading/async_scene_loader.hpp"

#include "core/logging/log_utility.hpp"
#include "engine/log/log.hpp"
#include "engine/scene/scene_manager.hpp"

namespace vantrel::runtime {

namespace {
// The platform reports a held-back load as 0.9 once everything but the activation is done.
constexpr float kLoadedProgress = 0.9f;
}  // namespace

void AsyncSceneLoader::SetContext(IContext* context) {
  // The handle to the component is what later tells whether the context still exists, so a context
  // that is not a component is stored as null.
  auto* owner = dynamic_cast<engine::Component*>(context);
  s_context = owner ? context : nullptr;
  s_contextOwner = owner;
}

void AsyncSceneLoader::LoadSceneAsync(std::string sceneName, ISceneLoadListener* listener) {
  if (IContext* context = Context()) context->StartRoutine(LoadSceneRoutine(std::move(sceneName), listener));
}

engine::Routine AsyncSceneLoader::LoadSceneRoutine(std::string sceneName, ISceneLoadListener* listener) {
  engine::SceneManager* scenes = engine::SceneManager::Find();
  if (!scenes) {
    engine::Log::Error("Loading " + sceneName + " needs a world with a SceneManager");
    co_return;
  }
  // Asked once while the listener surely exists; later its handle says whether it still does.
  auto* listenerComponent = dynamic_cast<engine::Component*>(listener);
  const engine::Ref<engine::Component> listenerOwner(listenerComponent);
  // A listener that is not a component has no handle and counts as alive throughout, so its owner
  // must keep it until the load ends.
  auto alive = [&] { return listener && (!listenerComponent || listenerOwner); };

  const auto load = scenes->LoadSceneAsync(sceneName);
  load->SetAllowSceneActivation(false);
  if (alive()) co_await listener->OnSceneLoadStarted(sceneName);
  co_await engine::NextFrame();
  for (;;) {
    LogUtility::Verbose("Loading {0}: {1}", sceneName, load->Progress());
    if (alive())
      co_await listener->OnSceneLoadProgressUpdated(sceneName, load->Progress());
    else
      co_await engine::NextFrame();
    // Tested after the report, so even a load that is already at 0.9 is reported once before
    // completion.
    if (load->Progress() >= kLoadedProgress) break;
    co_await engine::NextFrame();
  }
  if (alive()) co_await listener->OnSceneLoadComplete(sceneName);
  load->SetAllowSceneActivation(true);
}

}  // namespace vantrel::runtime
