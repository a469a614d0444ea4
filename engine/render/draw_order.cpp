#include "engine/render/draw_order.hpp"

#include <algorithm>
#include <numeric>

#include "engine/object/game_object.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/sorting_group.hpp"

namespace engine {

DrawOrder::DrawOrder(LayerOrder layerOrder) : m_layerOrder(std::move(layerOrder)) {
  for (const SortingGroup* group : SortingGroup::EnabledGroups()) {
    if (!group->GetGameObject().ActiveInHierarchy()) continue;
    // Two groups on one object act as one: the first enabled speaks for it.
    if (m_groupOf.emplace(&group->GetGameObject(), m_groups.size()).second) m_groups.push_back(group);
  }
}

DrawOrder::Key DrawOrder::KeyOf(const Renderer& renderer, std::size_t sequence, std::size_t groupBase,
                                std::vector<Step>& steps) const {
  const std::size_t first = steps.size();
  steps.push_back({m_layerOrder(renderer.SortingLayerName()), renderer.SortingOrder(),
                   renderer.GetTransform().Position().z, sequence});
  if (!m_groupOf.empty())
    for (const Transform* t = &renderer.GetTransform(); t; t = t->Parent()) {
      const auto found = m_groupOf.find(&t->GetGameObject());
      if (found == m_groupOf.end()) continue;
      const SortingGroup& group = *m_groups[found->second];
      steps.push_back({m_layerOrder(group.SortingLayerName()), group.SortingOrder(), t->Position().z,
                       groupBase + found->second});
    }
  // Gathered innermost first; compared outermost first.
  std::reverse(steps.begin() + static_cast<std::ptrdiff_t>(first), steps.end());
  return {first, steps.size() - first};
}

void DrawOrder::Sort(std::vector<const Renderer*>& renderers) const {
  std::vector<Step> steps;
  steps.reserve(renderers.size() + (m_groups.empty() ? 0 : renderers.size() * 2));
  std::vector<Key> keys;
  keys.reserve(renderers.size());
  for (std::size_t i = 0; i < renderers.size(); ++i) keys.push_back(KeyOf(*renderers[i], i, renderers.size(), steps));

  // Every step's sequence is unique, so two renderers differ at the first level where their
  // groups do: the members of a group stay together, and the comparison is a strict order.
  const auto before = [&](const Key& a, const Key& b) {
    const std::size_t n = std::min(a.count, b.count);
    for (std::size_t i = 0; i < n; ++i) {
      const Step& x = steps[a.first + i];
      const Step& y = steps[b.first + i];
      if (x.layer != y.layer) return x.layer < y.layer;
      if (x.order != y.order) return x.order < y.order;
      // The camera looks along +z: of two otherwise equal the further (larger z) goes first.
      if (x.z != y.z) return x.z > y.z;
      if (x.sequence != y.sequence) return x.sequence < y.sequence;
    }
    return a.count < b.count;
  };
  std::vector<std::size_t> index(renderers.size());
  std::iota(index.begin(), index.end(), std::size_t{0});
  std::sort(index.begin(), index.end(), [&](std::size_t a, std::size_t b) { return before(keys[a], keys[b]); });
  std::vector<const Renderer*> sorted;
  sorted.reserve(renderers.size());
  for (std::size_t i : index) sorted.push_back(renderers[i]);
  renderers = std::move(sorted);
}

}  // namespace engine
