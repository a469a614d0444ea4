#pragma once

#include "core/effects/particles_component.hpp"
#include "core/runtime/event.hpp"
#include "core/runtime/vantrel_behaviour.hpp"
#include "engine/object/ref.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace yolkrise {


/// The visible egg inside an egg skin's display object, and its break effect.
class EggDisplayController : public vantrel::runtime::VantrelBehaviour {
  ENGINE_COMPONENT("EggDisplayController")
 public:
  // Scene data.
  engine::Ref<ParticlesComponent> EggBreakParticles;
  engine::Ref<engine::SpriteRenderer> MainDisplay;

  void EnableMainDisplay(bool on);
  /// Hides the egg and plays its break effect.
  void PlayEggBreakParticles();
  /// Raised once when the break effect has stopped; its subscribers are then dropped.
  vantrel::runtime::Event<>& EggBreakPartclesStopped() { return m_eggBreakParticlesStopped; }
  /// Called when the break effect has stopped (subscribed while enabled).
  void HandleEggBreakParticlesStopped();

  template <class V>
  friend void Fields(V& v, EggDisplayController& c) {
    v("EggBreakParticles", c.EggBreakParticles);
    v("MainDisplay", c.MainDisplay);
  }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  using Stopped = vantrel::runtime::Delegate<void()>;
  vantrel::runtime::Event<> m_eggBreakParticlesStopped;
};

}  // namespace yolkrise
