/*
 * Carries a pooled coin through one flight. AnimateCoin stores the target's position and sets the
 * flag that Update works from; Update steps the coin closer until Finish ends the flight and
 * returns it to the pool.
 */
#include "economy/coins/animated_coin.hpp"

#include "core/facades/sound_service.hpp"
#include "engine/loop/world.hpp"
#include "engine/object/game_object.hpp"

namespace yolkrise {

void AnimatedCoin::Start() {
  if (engine::TrailRenderer* trail = m_coinTrail.Get()) m_trailTime = trail->Time();
}

void AnimatedCoin::SetShowTrail(bool show) {
  m_showTrail = show;
  if (engine::TrailRenderer* trail = m_coinTrail.Get()) trail->SetEnabled(show);
}

void AnimatedCoin::AnimateCoin(const engine::Transform* target) {
  if (!target) return;
  m_targetPosition = target->Position();
  m_isAnimating = true;
  StartRoutine(ResetTrail());
}

engine::Routine AnimatedCoin::ResetTrail() {
  co_await engine::WaitFrames{2};
  if (engine::TrailRenderer* trail = m_coinTrail.Get()) trail->SetTime(m_trailTime);
}

void AnimatedCoin::Update() {
  if (!m_isAnimating) {
    ReturnToPool();
    return;
  }
  const engine::Vec3 position = GetTransform().Position();
  const engine::Vec3 toTarget = m_targetPosition - position;
  const float distance = toTarget.Length();
  if (distance <= MinDistance) {
    Finish();
    return;
  }
  const float step = Speed * static_cast<float>(GetGameObject().GetWorld().GetTime().DeltaTime());
  // With Speed 200 and a frame of 0.05 seconds the step is 10: from 40 away the coin covers a
  // quarter of the way, from 8 away it lands on the target instead of passing it.
  GetTransform().SetPosition(step >= distance ? m_targetPosition : position + toTarget * (step / distance));
}

void AnimatedCoin::Finish() {
  if (engine::TrailRenderer* trail = m_coinTrail.Get()) {
    // The zero stays on the coin while it is pooled; ResetTrail puts m_trailTime back after the
    // next launch.
    trail->SetTime(0.0f);
    trail->Clear();
  }
  m_isAnimating = false;
  SoundService::PlaySFX(kCoinSound, CoinSFXVolume);
  ReturnToPool();
}

void AnimatedCoin::ReturnToPool() {
  // Without an assigned reference the component on this object is used; with neither, the object
  // is just deactivated.
  if (PoolableObject* poolable = m_poolable ? m_poolable.Get() : GetComponent<PoolableObject>()) {
    poolable->PooledObjectRemove.Raise();
    return;
  }
  GetGameObject().SetActive(false);
}

}  // namespace yolkrise
