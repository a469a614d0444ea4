#pragma once

#include "core/runtime/game_component.hpp"
#include "core/runtime/vantrel_behaviour.hpp"
#include "engine/math/vec.hpp"
#include "engine/object/game_object.hpp"
#include "engine/object/ref.hpp"
#include "gameplay/reset/reset_interfaces.hpp"

namespace yolkrise {

/// The effect that plays where the bird died: an object that plays its animation when it is
/// switched on, kept off otherwise and switched off again before a level reload.
class DeathEffectAnimationHandler : public vantrel::runtime::VantrelBehaviour,
                                    public vantrel::runtime::IGameComponent,
                                    public IResetBeforeSceneReload {
  ENGINE_COMPONENT("DeathEffectAnimationHandler")
 public:
  /// Registers for the reset before a reload and switches the effect off; ends at once.
  engine::Routine InitialiseComponent() override;
  /// Moves the effect to the position and switches it on.
  void ShowDeathEffect(engine::Vec3 position);
  void ResetBeforeSceneReload() override;
  engine::GameObject* DeathAnimationInstance() const { return m_deathAnimationInstance.Get(); }

  template <class V>
  friend void Fields(V& v, DeathEffectAnimationHandler& h) {
    v("DeathAnimationInstance", h.m_deathAnimationInstance);
  }

 private:
  void SetEffectActive(bool active);

  engine::Ref<engine::GameObject> m_deathAnimationInstance;
};

}  // namespace yolkrise
