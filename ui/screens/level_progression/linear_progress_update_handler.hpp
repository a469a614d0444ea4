#pragma once

#include <optional>

#include "core/runtime/vantrel_behaviour.hpp"
#include "engine/object/game_object.hpp"
#include "engine/object/ref.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/slider.hpp"

namespace yolkrise {

/// The heads-up display's level bar: a slider that follows the tracked object's x towards
/// the level end, with a marker for each level piece that holds a rewarded enemy.
///
/// The bar reads 1 − (end x − x) / end x, held to 0..1; before the end is known (or with an
/// end at x 0) it reads 0, as it does without an object to track.
class LinearProgressUpdateHandler final : public vantrel::runtime::VantrelBehaviour {
  ENGINE_COMPONENT("LinearProgressUpdateHandler")
 public:
  engine::Ref<engine::GameObject> ObjectToTrack;

  /// Keeps only the end's world x.
  void SetEndPoint(const engine::GameObject& end);
  std::optional<float> EndX() const { return m_endX; }
  /// The bar's value for a tracked x.
  float ProgressFor(float x) const;

  template <class V>
  friend void Fields(V& v, LinearProgressUpdateHandler& c) {
    v("ObjectToTrack", c.ObjectToTrack);
    v("_Slider", c.m_slider);
    v("_RewardedEnemyMarkerImage", c.m_markerTemplate);
    v("_RectTransform", c.m_rect);
  }

 protected:
  void Start() override;
  void Update() override;

 private:
  /// A marker along the bar for each rewarded enemy's piece, in a normal game.
  void PlaceRewardedEnemyMarkers();

  engine::Ref<engine::ui::Slider> m_slider;
  engine::Ref<engine::GameObject> m_markerTemplate;
  engine::Ref<engine::ui::RectTransform> m_rect;
  std::optional<float> m_endX;
};

}  // namespace yolkrise
