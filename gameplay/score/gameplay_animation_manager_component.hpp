#pragma once

#include <cstdint>

#include "core/runtime/game_component.hpp"
#include "core/runtime/vantrel_behaviour.hpp"
#include "engine/object/ref.hpp"
#include "gameplay/pooling/pool_manager_component.hpp"

namespace yolkrise {

/// Shows the score-gain popups of fever mode, from its pool, each drawn above the one before.
class GameplayAnimationManagerComponent : public vantrel::runtime::VantrelBehaviour, public vantrel::runtime::IGameComponent {
  ENGINE_COMPONENT("GameplayAnimationManagerComponent")

 public:
  /// Registers with its facade and fills the popup pool.
  engine::Routine InitialiseComponent() override;

  /// Outside fever mode the order starts again and nothing shows; challenges show none.
  void ShowScoreGain(std::int32_t points);
  std::int32_t SortingCounter() const { return m_sortingCounter; }

  template <class V>
  friend void Fields(V& v, GameplayAnimationManagerComponent& c) {
    v("ScoreGainPool", c.m_scoreGainPool);
  }

 private:
  engine::Ref<PoolManagerComponent> m_scoreGainPool;
  std::int32_t m_sortingCounter = 0;
};

}  // namespace yolkrise
