#pragma once

#include <cstddef>
#include <functional>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

class GameObject;
class Renderer;
class SortingGroup;

/// The order renderers are drawn in: by sorting layer, then order in layer, then distance
/// (further first), then the order they were enabled. A renderer under sorting groups is
/// first placed by its outermost group's values, then by each nested group's within the one
/// above, and by its own only among the renderers of its innermost group.
class DrawOrder {
 public:
  /// The position of a sorting layer name in the drawing order.
  using LayerOrder = std::function<int(std::string_view)>;

  /// Takes the enabled sorting groups as they are now.
  explicit DrawOrder(LayerOrder layerOrder);

  /// Sorts `renderers` (which keeps its enabling order as the last tie-break) in place.
  void Sort(std::vector<const Renderer*>& renderers) const;

 private:
  struct Step {
    int layer;
    int order;
    float z;
    std::size_t sequence;  // unique among the steps of one sort: groups count after renderers
  };
  struct Key {
    std::size_t first;
    std::size_t count;
  };
  // Appends the steps of `renderer` (outermost group first, itself last) to `steps`.
  Key KeyOf(const Renderer& renderer, std::size_t sequence, std::size_t groupBase, std::vector<Step>& steps) const;

  LayerOrder m_layerOrder;
  std::vector<const SortingGroup*> m_groups;
  std::unordered_map<const GameObject*, std::size_t> m_groupOf;  // an object's group, by index
};

}  // namespace engine
