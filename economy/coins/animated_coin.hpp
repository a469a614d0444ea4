#pragma once

#include <string_view>

#include "core/runtime/vantrel_behaviour.hpp"
#include "engine/object/ref.hpp"
#include "engine/object/transform.hpp"
#include "engine/render/trail_renderer.hpp"
#include "gameplay/pooling/poolable_object.hpp"
#include "gameplay/pooling/pooled_object.hpp"

namespace yolkrise {

/// One flying coin from the pool: it flies to its target at `Speed`, plays the pick-up sound
/// on arrival and goes back to its pool. It never rests on screen: a coin with nothing to
/// fly to goes back on its next frame.
class AnimatedCoin : public vantrel::runtime::VantrelBehaviour, public IPooledObject {
  ENGINE_COMPONENT("AnimatedCoin")
 public:
  static constexpr std::string_view kCoinSound = "SFX_InGame_Coin";

  void OnObjectSpawn() override {}
  /// Starts the flight to where the target is now; nothing without a target.
  void AnimateCoin(const engine::Transform* target);
  bool ShowTrail() const { return m_showTrail; }
  /// Also switches the trail renderer, when there is one.
  void SetShowTrail(bool show);
  bool IsAnimating() const { return m_isAnimating; }

  float CoinSFXVolume = 0.75f;
  float Speed = 200.0f;
  float MinDistance = 1.0f;

  template <class V>
  friend void Fields(V& v, AnimatedCoin& c) {
    v("CoinSFXVolume", c.CoinSFXVolume);
    v("Poolable", c.m_poolable);
    v("CoinTrail", c.m_coinTrail);
    v("Speed", c.Speed);
    v("MinDistance", c.MinDistance);
    v("ShowTrail", c.m_showTrail);
  }

 protected:
  void Start() override;
  void Update() override;

 private:
  /// Two frames after the start the trail takes its time back (a reused coin draws no
  /// streak from where it last arrived).
  engine::Routine ResetTrail();
  void Finish();
  void ReturnToPool();

  engine::Ref<PoolableObject> m_poolable;
  engine::Ref<engine::TrailRenderer> m_coinTrail;
  bool m_showTrail = true;
  engine::Vec3 m_targetPosition{};
  bool m_isAnimating = false;
  float m_trailTime = 0.0f;
};

}  // namespace yolkrise
