#pragma once

#include <cstdint>
#include <string>

#include "engine/animation/animator.hpp"
#include "engine/object/ref.hpp"
#include "engine/render/sorting_group.hpp"
#include "engine/render/text_renderer.hpp"
#include "gameplay/pooling/poolable_object.hpp"

namespace yolkrise {

/// A pooled score-gain popup shown over the bird in fever mode: its animator plays "Show"
/// and the popup goes back to its pool when that state ends. Its sorting group keeps its
/// text over its own burst, and while it shows it keeps its text inside the main camera's
/// view, sliding in from an edge rather than being cut by it.
class ScoreGainAnimationComponent : public PoolableObject {
  ENGINE_COMPONENT("ScoreGainAnimationComponent")

 public:
  static constexpr const char* kShowState = "Show";
  /// How far inside the view's edges (a fraction of its width) a popup's text is kept.
  static constexpr float kEdgeMargin = 0.02f;

  /// The popup's text: the format with the points as its one argument. The localisation key
  /// "gameplay.score_gain" names it until texts are localised; without a key's text the
  /// popup reads "+points".
  void SetScore(std::int32_t points);
  /// Orders the popup among the others shown: the group's order in the template, which lifts
  /// it over the level, plus `order` (the game has no sorting layer above the level's).
  void SetSortingOrder(int order);
  void Play();
  void Stop();

  engine::Animator* Animator() const { return m_animator.Get(); }
  engine::TextRenderer* Text() const { return m_text.Get(); }

  template <class V>
  friend void Fields(V& v, ScoreGainAnimationComponent& c) {
    Fields(v, static_cast<PoolableObject&>(c));
    v("Animator", c.m_animator);
    v("SortingGroup", c.m_sortingGroup);
    v("Text", c.m_text);
    v("TextFormat", c.m_textFormat);
  }

 protected:
  void LateUpdate() override;

 private:
  engine::Ref<engine::Animator> m_animator;
  engine::Ref<engine::SortingGroup> m_sortingGroup;
  int m_baseOrder = 0;
  bool m_baseOrderTaken = false;
  engine::Ref<engine::TextRenderer> m_text;
  std::string m_textFormat = "gameplay.score_gain";
};

}  // namespace yolkrise
