#pragma once

#include "core/runtime/game_component.hpp"
#include "core/runtime/vantrel_behaviour.hpp"
#include "engine/scene/asset_ref.hpp"
#include "gameplay/themes/level_theme_sequence.hpp"

namespace yolkrise {

/// Chooses the level theme at each level start: the current world pack's theme, or once
/// every regular level is finished a random one of the repeating sequence. Registers with
/// `LevelThemeUpdateService` and registers its sequence at start-up.
class LevelThemeUpdateComponent : public vantrel::runtime::VantrelBehaviour,
                                  public vantrel::runtime::IGameComponent,
                                  public vantrel::runtime::IOrderedGameComponent {
  ENGINE_COMPONENT("LevelThemeUpdateComponent")
 public:
  engine::Routine InitialiseComponent() override;
  vantrel::runtime::InitializationOrderEnum InitializationOrder() const override {
    return vantrel::runtime::InitializationOrderEnum::LevelTheme;
  }

  /// A world pack whose theme is not in the database keeps the current theme (logged).
  void UpdateThemeOnLevelStart();

  template <class V>
  friend void Fields(V& v, LevelThemeUpdateComponent& c) {
    v("_RepeatingLevelThemeSequence", c.m_repeatingSequence);
  }

 private:
  engine::AssetRef<LevelThemeSequence> m_repeatingSequence;
};

}  // namespace yolkrise
