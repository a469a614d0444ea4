#include "engine/ui/canvas_group.hpp"

#include "engine/math/vec.hpp"
#include "engine/object/game_object.hpp"

namespace engine::ui {

void CanvasGroup::SetAlpha(float alpha) { m_alpha = math::Clamp01(alpha); }

bool CanvasGroup::AllowsInteraction(const GameObject& object) {
  for (const Transform* t = &object.GetTransform(); t; t = t->Parent())
    for (const CanvasGroup* group : t->GetGameObject().GetComponents<CanvasGroup>())
      if (group->Enabled() && !group->m_interactable) return false;
  return true;
}

}  // namespace engine::ui
