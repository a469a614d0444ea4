#pragma once

#include <string>

#include "core/runtime/vantrel_behaviour.hpp"
#include "core/scene_loading/progress_bar_component.hpp"
#include "engine/object/ref.hpp"
#include "engine/render/text_renderer.hpp"

namespace vantrel::runtime {

/// The loading screen: a percentage text and a progress bar. It goes away after its
/// closing animation when loading completes, or, when it should outlive the scene change,
/// stays until the game calls `Complete`.
class LoadingVisualiserCanvasComponent : public VantrelBehaviour {
  ENGINE_COMPONENT("LoadingVisualiserCanvasComponent")
 public:
  /// Finds the loading visualiser among the loaded scenes (the kept objects included) and
  /// runs its `DestroyAfterAnimation` nested; ends at once when there is none.
  static engine::Routine Complete();

  /// Shows the progress (0 to 1) as "50%", "12.3%" and on the bar.
  void SetProgress(float progress);
  /// Destroys the visualiser after its animation when it destroys itself; otherwise ends
  /// at once and leaves it for the game to remove.
  engine::Routine Hide();
  /// Waits `_CompleteAnimationDuration` seconds, then destroys the visualiser's object.
  engine::Routine DestroyAfterAnimation();

  /// "{0}%" of the progress times 100 in the general number format (up to seven
  /// significant digits, no fixed decimals).
  static std::string FormatPercent(float progress);

  template <class V>
  friend void Fields(V& v, LoadingVisualiserCanvasComponent& c) {
    v("_AutoDestroyLoadingVisualiser", c.m_autoDestroyLoadingVisualiser);
    v("_ProgressText", c.m_progressText);
    v("_ProgressBar", c.m_progressBar);
    v("_CompleteAnimationDuration", c.m_completeAnimationDuration);
  }

 protected:
  void Awake() override;

 private:
  bool m_autoDestroyLoadingVisualiser = true;           // "_AutoDestroyLoadingVisualiser"
  engine::Ref<engine::TextRenderer> m_progressText;     // "_ProgressText", may be absent
  engine::Ref<ProgressBarComponent> m_progressBar;      // "_ProgressBar", may be absent
  float m_completeAnimationDuration = 0.0f;             // "_CompleteAnimationDuration"
};

}  // namespace vantrel::runtime
