/*
 * Shows load progress as text and on a bar, and removes the visualiser's object after a timed
 * wait. The auto-destroy flag selects the path: when set, Hide runs the removal; when clear, Awake
 * keeps the object across scene changes and Complete runs it later.
 */
#include "core/scene_loading/loading_visualiser_canvas_component.hpp"

#include <fmt/format.h>

#include "core/logging/composite_format.hpp"
#include "engine/loop/world.hpp"

namespace vantrel::runtime {

engine::Routine LoadingVisualiserCanvasComponent::Complete() {
  engine::World* world = engine::World::TryCurrent();
  auto* visualiser = world ? world->FindObjectOfType<LoadingVisualiserCanvasComponent>() : nullptr;
  if (visualiser) co_await visualiser->DestroyAfterAnimation();
}

void LoadingVisualiserCanvasComponent::Awake() {
  if (!m_autoDestroyLoadingVisualiser) GetGameObject().GetWorld().DontDestroyOnLoad(GetGameObject());
}

std::string LoadingVisualiserCanvasComponent::FormatPercent(float progress) {
  // For example, 0.5 gives "50%" and one third gives "33.33333%".
  return FormatComposite("{0}%", fmt::format("{:.7g}", progress * 100.0f));
}

void LoadingVisualiserCanvasComponent::SetProgress(float progress) {
  if (engine::TextRenderer* text = m_progressText.Get()) text->SetText(FormatPercent(progress));
  // The bar limits its value to 0..1 but the text does not: 1.2 reads "120%" beside a full bar.
  if (ProgressBarComponent* bar = m_progressBar.Get()) bar->SetProgress(progress);
}

engine::Routine LoadingVisualiserCanvasComponent::Hide() {
  if (m_autoDestroyLoadingVisualiser) co_await DestroyAfterAnimation();
}

engine::Routine LoadingVisualiserCanvasComponent::DestroyAfterAnimation() {
  // This routine may run nested in another object's routine: after the wait only the
  // handle is used, since the visualiser may have gone meanwhile.
  const engine::Ref<engine::GameObject> self(GetGameObject());
  co_await engine::WaitForSeconds{m_completeAnimationDuration};
  if (engine::GameObject* object = self.Get()) object->GetWorld().Destroy(object);
}

}  // namespace vantrel::runtime
