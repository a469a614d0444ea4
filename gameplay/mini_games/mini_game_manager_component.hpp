#pragma once

#include <cstdint>

#include "core/runtime/game_component.hpp"
#include "core/runtime/vantrel_behaviour.hpp"
#include "engine/object/ref.hpp"
#include "gameplay/facades/mini_game_service.hpp"

namespace yolkrise {

class WorldPackManagerComponent;

/// Decides when the next level is a mini-game and keeps whether the current world's
/// mini-game was won. Registers with `MiniGameService` at start-up.
class MiniGameManagerComponent : public vantrel::runtime::VantrelBehaviour,
                                 public vantrel::runtime::IGameComponent,
                                 public IMiniGameManager {
  ENGINE_COMPONENT("MiniGameManagerComponent")
 public:
  engine::Routine InitialiseComponent() override;

  /// Every fifth level counted over all levels finished once every level is finished;
  /// before that, the current level's own mark. A level the database does not hold is not
  /// a mini-game.
  bool IsNextLevelMinigame() const override;
  /// Kept in the save file; setting it saves.
  bool DidFinishMinigameForCurrentWorld() const;
  void SetDidFinishMinigameForCurrentWorld(bool finished) override;
  /// Skipping past the current world's last level forgets its won mini-game.
  void HandleWillSkipLevel(std::int32_t level) override;

  template <class V>
  friend void Fields(V& v, MiniGameManagerComponent& c) {
    v("_WorldPackManager", c.m_worldPackManager);
  }

 protected:
  void OnDestroy() override;

 private:
  engine::Ref<WorldPackManagerComponent> m_worldPackManager;
};

}  // namespace yolkrise
