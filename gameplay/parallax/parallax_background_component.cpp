/*
 * Scrolls one background strip and wraps it around its starting position. Start measures the strip
 * once, and both Update and ResetParallax do nothing until that has happened, since the wrap
 * limits come from the measured start and width.
 */
#include "gameplay/parallax/parallax_background_component.hpp"

#include "core/facades/quality_service.hpp"
#include "engine/loop/world.hpp"
#include "engine/object/game_object.hpp"

namespace yolkrise {

engine::Transform* ParallaxBackgroundComponent::Strip() const {
  engine::SpriteRenderer* strip = m_centerSprite.Get();
  return strip ? &strip->GetTransform() : nullptr;
}

void ParallaxBackgroundComponent::Start() {
  m_sharedSpeed = m_speed.Load();
  if (engine::Transform* strip = Strip()) {
    m_startX = strip->LocalPosition().x;
    m_stripWidth = m_centerSprite->GetBounds().Size().x;
    m_measured = true;
  }
}

void ParallaxBackgroundComponent::EnableParallaxEffect(bool on) {
  // The quality setting is read at this call, so a later change to it takes effect at the next
  // call.
  m_scrolling = on && QualityService::UseParallaxBackground();
}

void ParallaxBackgroundComponent::ResetParallax() {
  engine::Transform* strip = Strip();
  if (!strip || !m_measured) return;
  const engine::Vec3 p = strip->LocalPosition();
  const float half = m_stripWidth * 0.5f;
  // With a start of 0 and a width of 20, a strip at -10.1 jumps to 10. Landing exactly on the
  // limit does not wrap again, because the comparisons are strict.
  if (p.x > m_startX + half) strip->SetLocalPosition({m_startX - half, p.y, p.z});
  else if (p.x < m_startX - half) strip->SetLocalPosition({m_startX + half, p.y, p.z});
}

void ParallaxBackgroundComponent::Update() {
  engine::Transform* strip = Strip();
  if (!m_scrolling || !strip || !m_measured) return;
  const engine::Vec3 p = strip->LocalPosition();
  const float half = m_stripWidth * 0.5f;
  // A frame that wraps does not scroll as well.
  if (p.x > m_startX + half || p.x < m_startX - half) {
    ResetParallax();
    return;
  }
  const float speed = m_sharedSpeed ? m_sharedSpeed->Value : 0.0f;
  const auto dt = static_cast<float>(GetGameObject().GetWorld().GetTime().DeltaTime());
  strip->SetLocalPosition({p.x - speed * dt * m_parallaxEffectMultiplier, p.y, p.z});
}

}  // namespace yolkrise
