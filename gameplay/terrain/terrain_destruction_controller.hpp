#pragma once

#include <optional>

#include "core/runtime/vantrel_behaviour.hpp"
#include "engine/math/gradient.hpp"
#include "engine/object/ref.hpp"
#include "engine/render/particle_system.hpp"
#include "gameplay/pooling/poolable_object.hpp"

namespace yolkrise {

/// The pooled particle burst left where a block or an enemy disappears. It goes back to
/// its pool when its particles stop.
class TerrainDestructionController : public vantrel::runtime::VantrelBehaviour {
  ENGINE_COMPONENT("TerrainDestructionController")

 public:
  /// Colours each particle from the gradient (opaque black without one) and plays.
  void PlayTerrainDestructionWithGradient(const std::optional<engine::Gradient>& gradient);
  void HandleParticlesStopped();

  template <class V>
  friend void Fields(V& v, TerrainDestructionController& c) {
    v("_Poolable", c.m_poolable);
    v("_ParticleSystem", c.m_particleSystem);
  }

 protected:
  /// Finds the particle system when scene data left it unset and asks to hear when it stops.
  void Start() override;

 private:
  void CacheParticleSystem();

  engine::Ref<PoolableObject> m_poolable;
  engine::Ref<engine::ParticleSystem> m_particleSystem;
  bool m_cached = false;
};

}  // namespace yolkrise
