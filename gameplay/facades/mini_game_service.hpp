#pragma once

#include <cstdint>
#include <string_view>

#include "core/runtime/static_slot.hpp"

namespace yolkrise {

/// What the mini-game manager offers the rest of the game.
class IMiniGameManager {
 public:
  virtual ~IMiniGameManager() = default;
  virtual bool IsNextLevelMinigame() const = 0;
  /// Whether the mini-game of the current world was won; kept in the save file.
  virtual void SetDidFinishMinigameForCurrentWorld(bool finished) = 0;
  virtual void HandleWillSkipLevel(std::int32_t level) = 0;
};

/// The mini-games' facade. Without a registered manager the questions answer false and the
/// reports do nothing; the launch flag lives in the settings store and works without one.
class MiniGameService final {
 public:
  MiniGameService() = delete;

  static constexpr std::string_view kInitialSceneKey = "IsMiniGameInitialScene";

  /// A later registration replaces an earlier one; null forgets it.
  static void Register(IMiniGameManager* manager) { s_manager = manager; }
  /// Forgets the manager only when it is the registered one.
  static void Unregister(IMiniGameManager* manager) {
    if (s_manager == manager) s_manager = nullptr;
  }

  /// The configuration's mini-game switch (on while no configuration is loaded).
  static bool IsEnable();
  static bool IsNextLevelMinigame();
  static void SetDidFinishMinigameForCurrentWorld(bool finished);
  static void HandleWillSkipLevel(std::int32_t level);
  /// Whether the next launch opens the mini-game scene; false while mini-games are off.
  static bool IsMinigameInitialSceneOnNextLaunch();
  /// Stored and saved at once, whether mini-games are on or not.
  static void SetIsMinigameInitialSceneOnNextLaunch(bool value);

 private:
  static inline vantrel::runtime::StaticSlot<IMiniGameManager*> s_manager;
};

}  // namespace yolkrise
