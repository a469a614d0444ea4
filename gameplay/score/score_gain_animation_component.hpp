#pragma once

#include <cstdint>
#include <string>

#include "engine/animation/animator.hpp"
#include "engine/object/ref.hpp"
#include "engine/render/text_renderer.hpp"
#include "gameplay/pooling/poolable_object.hpp"

namespace yolkrise {

/// A pooled score-gain popup shown over the bird in fever mode: its animator plays "Show"
/// and the popup goes back to its pool when that state ends.
class ScoreGainAnimationComponent : public PoolableObject {
  ENGINE_COMPONENT("ScoreGainAnimationComponent")

 public:
  static constexpr const char* kShowState = "Show";

  /// The popup's text: the format with the points as its one argument. The localisation key
  /// "gameplay.score_gain" names it until texts are localised; without a key's text the
  /// popup reads "+points".
  void SetScore(std::int32_t points);
  void SetSortingOrder(int order);
  void Play();
  void Stop();

  engine::Animator* Animator() const { return m_animator.Get(); }
  engine::TextRenderer* Text() const { return m_text.Get(); }

  template <class V>
  friend void Fields(V& v, ScoreGainAnimationComponent& c) {
    Fields(v, static_cast<PoolableObject&>(c));
    v("Animator", c.m_animator);
    v("Text", c.m_text);
    v("TextFormat", c.m_textFormat);
  }

 private:
  engine::Ref<engine::Animator> m_animator;
  engine::Ref<engine::TextRenderer> m_text;
  std::string m_textFormat = "gameplay.score_gain";
};

}  // namespace yolkrise
