/*
 * Connects a background scene load to the loading visualiser. A load begins from Start or
 * LoadScene and runs in AsyncSceneLoader, which calls back here as it advances. The completion
 * step is the gate: it returns only after the game manager's event has set the flag, and until
 * then the loader does not allow activation.
 */
#include "core/scene_loading/loading_scene_manager_component.hpp"

#include "core/runtime/game_manager_facade.hpp"
#include "core/scene_loading/async_scene_loader.hpp"

namespace vantrel::runtime {

namespace {
using Handler = GameManagerFacade::Handler;
}  // namespace

void LoadingSceneManagerComponent::OnEnable() {
  GameManagerFacade::InitialisationComplete::Add(
      Handler::Bind<&LoadingSceneManagerComponent::OnGameManagerInitialised>(this));
}

void LoadingSceneManagerComponent::OnDisable() {
  // The handler is bound again from the same method and object, so it must match the one added in
  // OnEnable.
  GameManagerFacade::InitialisationComplete::Remove(
      Handler::Bind<&LoadingSceneManagerComponent::OnGameManagerInitialised>(this));
}

void LoadingSceneManagerComponent::OnGameManagerInitialised(GameManagerComponent& /*manager*/) {
  m_gameManagerInitialised = true;
}

void LoadingSceneManagerComponent::Start() {
  if (m_loadSceneOnStart) StartRoutine(LoadNextSceneAfterAFrame());
}

engine::Routine LoadingSceneManagerComponent::LoadNextSceneAfterAFrame() {
  co_await engine::NextFrame();
  // The name is read after the frame's wait, so it is the value the field holds then.
  AsyncSceneLoader::LoadSceneAsync(m_nextScene, this);
}

void LoadingSceneManagerComponent::LoadScene(std::string sceneName) {
  AsyncSceneLoader::LoadSceneAsync(std::move(sceneName), this);
}

engine::Routine LoadingSceneManagerComponent::OnSceneLoadStarted(std::string /*sceneName*/) {
  SetProgress(0.0f);
  co_return;
}

engine::Routine LoadingSceneManagerComponent::OnSceneLoadProgressUpdated(std::string /*sceneName*/, float progress) {
  SetProgress(progress);
  co_return;
}

engine::Routine LoadingSceneManagerComponent::OnSceneLoadComplete(std::string /*sceneName*/) {
  // Runs nested in the loader's routine on the game manager, so it checks that it still exists.
  const engine::Ref<LoadingSceneManagerComponent> self(this);
  while (self && !self->m_gameManagerInitialised) co_await engine::NextFrame();
  if (!self) co_return;
  SetProgress(1.0f);
  // Awaited so that the closing animation ends before the loader lets the new scene activate.
  co_await HideLoadingVisualiser();
}

void LoadingSceneManagerComponent::SetProgress(float progress) {
  if (LoadingVisualiserCanvasComponent* canvas = m_loadingCanvas.Get()) canvas->SetProgress(progress);
}

engine::Routine LoadingSceneManagerComponent::HideLoadingVisualiser() {
  if (LoadingVisualiserCanvasComponent* canvas = m_loadingCanvas.Get()) co_await canvas->Hide();
}

}  // namespace vantrel::runtime
