#pragma once

#include "core/runtime/vantrel_behaviour.hpp"
#include "engine/object/ref.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace yolkrise {

/// Holds the parts of one fever tier's aura, the picture round the bird and its trail, for
/// the bird's display that loads the tier's aura by name. It does nothing of its own.
class TieredShootyAuraEffectController final : public vantrel::runtime::VantrelBehaviour {
  ENGINE_COMPONENT("TieredShootyAuraEffectController")
 public:
  template <class V>
  friend void Fields(V& v, TieredShootyAuraEffectController& c) {
    v("_TieredShootyAuraSpriteRenderer", c.m_spriteRenderer);
    v("_TieredShootyAuraTrailParticles", c.m_trailParticles);
  }

 private:
  engine::Ref<engine::SpriteRenderer> m_spriteRenderer;
  engine::Ref<engine::ParticleSystem> m_trailParticles;
};

}  // namespace yolkrise
