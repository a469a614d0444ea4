#include "engine/ui/canvas_group.hpp"

#include <typeinfo>

#include "engine/math/vec.hpp"
#include "engine/object/game_object.hpp"

namespace engine::ui {

void CanvasGroup::SetAlpha(float alpha) { m_alpha = math::Clamp01(alpha); }

bool CanvasGroup::AllowsInteraction(const GameObject& object) {
  // Asked for every selectable in every frame, up through deep screens of many components:
  // it walks them in place, and as the type is final a type check stands for the cast that
  // would search each component's bases. The type's name goes first: a group always has it,
  // and comparing it is cheaper than comparing two other types (their names, character by
  // character).
  for (const Transform* t = &object.GetTransform(); t; t = t->Parent())
    for (const auto& component : t->GetGameObject().Components()) {
      if (component->TypeName() != kTypeName || typeid(*component) != typeid(CanvasGroup) ||
          component->IsPendingDestroy())
        continue;
      const auto& group = static_cast<const CanvasGroup&>(*component);
      if (group.Enabled() && !group.m_interactable) return false;
    }
  return true;
}

}  // namespace engine::ui
