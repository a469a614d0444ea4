#pragma once

#include <string>
#include <vector>

#include "engine/object/component.hpp"
#include "engine/render/sorting_layers.hpp"

namespace engine {

/// Makes the renderers of its object and everything under it sort as one: against the
/// renderers outside, the whole subtree takes the group's sorting layer, order and distance,
/// so nothing outside is drawn between two of its parts; inside, its renderers (and the
/// groups nested in it) keep their own order among themselves. A skin object sorts this way,
/// so a screen puts it above or below another layer with one number.
class SortingGroup final : public Component {
  ENGINE_COMPONENT("SortingGroup")
 public:
  /// Enabled groups on active objects, in enabling order.
  static std::vector<SortingGroup*> EnabledGroups();

  const std::string& SortingLayerName() const { return m_sortingLayer; }
  void SetSortingLayerName(std::string name) { m_sortingLayer = std::move(name); }
  int SortingOrder() const { return m_sortingOrder; }
  void SetSortingOrder(int order) { m_sortingOrder = order; }

  template <class V>
  friend void Fields(V& v, SortingGroup& g) {
    v("SortingLayer", g.m_sortingLayer);
    v("SortingOrder", g.m_sortingOrder);
  }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::string m_sortingLayer{SortingLayers::kDefault};
  int m_sortingOrder = 0;
};

}  // namespace engine
