/*
 * Stores the clamped progress and copies it to the fill's x scale, keeping y and z; without a
 * fill, only the value changes.
 */
#include "core/scene_loading/progress_bar_component.hpp"

#include <algorithm>

namespace vantrel::runtime {

void ProgressBarComponent::SetProgress(float progress) {
  m_progress = std::clamp(progress, 0.0f, 1.0f);
  if (engine::GameObject* fill = m_fill.Get()) {
    engine::Transform& t = fill->GetTransform();
    engine::Vec3 scale = t.LocalScale();
    scale.x = m_progress;
    t.SetLocalScale(scale);
  }
}

}  // namespace vantrel::runtime
