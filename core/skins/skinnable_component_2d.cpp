/*
 * Finds or creates the renderer and sorting group of a skin object when it awakes, then passes
 * sprite and sorting changes on to them. Sorting calls made before the group is known have no
 * effect and are not remembered.
 */
#include "core/skins/skinnable_component_2d.hpp"

#include <utility>

#include <fmt/format.h>

#include "engine/log/log.hpp"
#include "engine/object/game_object.hpp"

namespace vantrel::runtime {

void SkinnableComponent2D::Awake() {
  // A renderer already set in the data is kept; the object's own is only the fallback. This comes
  // first because a new group copies its sorting from it.
  if (!m_mainRenderer) m_mainRenderer = engine::Ref<engine::SpriteRenderer>(GetComponent<engine::SpriteRenderer>());
  if (m_sortingGroup) return;
  engine::SortingGroup* group = GetComponent<engine::SortingGroup>();
  if (!group) {
    // Without a group the skin's parts would sort one by one among the screen's own
    // layers; the object gets one with its main renderer's sorting instead.
    engine::Log::Warning(fmt::format("Skin object {} has no sorting group; one is added", GetGameObject().Name()));
    group = &GetGameObject().AddComponent<engine::SortingGroup>();
    // With no main renderer, the new group keeps the sorting it was created with.
    if (const engine::SpriteRenderer* main = m_mainRenderer.Get()) {
      group->SetSortingLayerName(main->SortingLayerName());
      group->SetSortingOrder(main->SortingOrder());
    }
  }
  m_sortingGroup = engine::Ref<engine::SortingGroup>(group);
}

void SkinnableComponent2D::SetSprite(engine::Sprite sprite) {
  if (engine::SpriteRenderer* main = m_mainRenderer.Get()) main->SetSprite(std::move(sprite));
}

void SkinnableComponent2D::SetSortingLayerName(std::string name) {
  if (engine::SortingGroup* group = m_sortingGroup.Get()) group->SetSortingLayerName(std::move(name));
}

void SkinnableComponent2D::SetSortingOrder(int order) {
  if (engine::SortingGroup* group = m_sortingGroup.Get()) group->SetSortingOrder(order);
}

engine::Bounds SkinnableComponent2D::Bounds() const {
  // Only the main renderer counts; other parts of the skin may reach beyond these bounds.
  if (const engine::SpriteRenderer* main = m_mainRenderer.Get()) return main->GetBounds();
  return engine::Bounds(GetTransform().Position(), {});
}

}  // namespace vantrel::runtime
