#pragma once

#include <string>
#include <vector>

#include "engine/math/bounds.hpp"
#include "engine/object/component.hpp"
#include "engine/render/sorting_layers.hpp"

namespace engine {

class DrawContext;
class FontCache;

/// Base of everything the render system draws (sprites, text, trails). The draw order
/// inside a camera is: sorting layer, then order in layer, then distance (further first),
/// then the order in which the renderers were enabled; a sorting group above a renderer
/// places it by the group's values first (`DrawOrder`).
class Renderer : public Component {
 public:
  /// Enabled renderers on active objects, in enabling order.
  static std::vector<Renderer*> EnabledRenderers();
  /// The same into `out`, which keeps its room between calls.
  static void EnabledRenderers(std::vector<Renderer*>& out);

  const std::string& SortingLayerName() const { return m_sortingLayer; }
  void SetSortingLayerName(std::string name) { m_sortingLayer = std::move(name); }
  int SortingOrder() const { return m_sortingOrder; }
  void SetSortingOrder(int order) { m_sortingOrder = order; }

  /// Called before `GetBounds` and `Draw` in each frame: renderers whose size depends on
  /// laying something out (text) do it here.
  virtual void Prepare(FontCache& /*fonts*/) const {}
  /// The world box the drawing covers, for culling and layout.
  virtual Bounds GetBounds() const = 0;
  /// Drawn in the screen pass (over every camera) instead of through the cameras.
  virtual bool InScreenSpace() const { return false; }
  virtual void Draw(const DrawContext& context) const = 0;

  /// The fields every renderer has in scene data; each renderer's field table starts with them.
  template <class V>
  friend void RendererFields(V& v, Renderer& r) {
    v("SortingLayer", r.m_sortingLayer);
    v("SortingOrder", r.m_sortingOrder);
  }

 protected:
  Renderer() = default;
  void OnEnable() final;
  void OnDisable() final;
  /// For renderers that act when they are switched on or off (after, before the list change).
  virtual void WhenEnabled() {}
  virtual void WhenDisabled() {}

 private:
  std::string m_sortingLayer{SortingLayers::kDefault};
  int m_sortingOrder = 0;
};

}  // namespace engine
