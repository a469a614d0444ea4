#pragma once

#include <cstdint>

#include "gameplay/game_state/ui_type.hpp"

namespace yolkrise {

/// The game flow's modes beside a normal level: the mini-game set-up, the challenges (after
/// an advert when one is needed), the interior rooms and the menu screens of the title.
class GameModeLauncher final {
 public:
  GameModeLauncher() = delete;

  static void SetupForMinigameTutorial();
  static void SetupPlayerForMinigame();
  static void HandleDailyChallengeStart();
  static void HandleEventChallengeStart(bool force);
  /// The title takes touches again a second later, through the delayed re-enable chain.
  static void StartDelayedTitleReEnable();
  static void HideElementsForInteriorRoomsScene();
  static void HandleInteriorRoomsCoinRV();
  static void UpdateCoinCountForInteriorRoomsUI();
  static void UpdateRoomProgressBar();
  static void AnimateInteriorRoomCoins(std::int32_t amount, float seconds);
  static void HandleLeaderboardButtonTapped();
  static void HandlerLeaderboardBackButtonTapped();
  static void HandleSkinButtonPressed();
  static void HandleSkinUIClosed();

 private:
  static void StartDailyChallenge();
  static void StartEventChallenge();
  /// The title waits while the advert shows; the reward starts the challenge from the title.
  static void OfferChallengeAdvert(const char* placement, void (*start)());
  /// False, the camera untouched, when the scene has no screen of the second type.
  static bool SwapUIWithMainCamera(UIType from, UIType to, bool mainCameraOn);
};

}  // namespace yolkrise
