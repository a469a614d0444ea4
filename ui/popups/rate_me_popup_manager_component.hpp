#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "core/facades/location_service.hpp"
#include "core/facades/rate_me_service.hpp"
#include "core/runtime/game_component.hpp"
#include "core/runtime/vantrel_behaviour.hpp"
#include "ui/popups/rate_me_country_group.hpp"

namespace yolkrise {

/// Asks the player to rate the game: keeps whether the player rated and the level of the first
/// request (fixed once per installation, by country), decides which levels ask, offers the
/// native pre-rate-me question and the "RateMe" popup, opens the store page and reports the
/// time spent there. Registered with `RateMeService` at start-up.
///
/// Every request ends in exactly one of the facade's events, so the game flow that waits for
/// it always loads the next level: a "RateMe" popup that cannot show raises `PopupShowFailed`,
/// and a pre-rate-me question closed without a button raises `PopupDismissed`.
class RateMePopupManagerComponent final : public vantrel::runtime::VantrelBehaviour,
                                          public vantrel::runtime::IGameComponent,
                                          public IRateMePrompt {
  ENGINE_COMPONENT("RateMePopupManagerComponent")
 public:
  static constexpr std::string_view kDidRateKey = "PlayerPrefs.DidRate";
  static constexpr std::string_view kInitialLevelKey = "rateMeInitialLevel";
  /// The interval and first level that stand in for a missing or non-positive setting.
  static constexpr std::int32_t kDefaultInterval = 10;
  static constexpr std::int32_t kDefaultInitialLevel = 5;
  /// The longest time away in the store that is reported.
  static constexpr std::int32_t kMaxSecondsAway = 3600;
  /// The wait before the dialog that follows the store or a decline.
  static constexpr double kFollowUpDelaySeconds = 1.0;

  engine::Routine InitialiseComponent() override;

  // IRateMePrompt
  void DisplayPreRateMePopupOnHighScore() override;
  void DisplayPreRateMePopupIfPossible() override;
  void DisplayRateMePopup() override;
  void HandlePlayerDidRateApp() override;
  bool DidRate() const override { return m_didRate; }
  void SetDidRate(bool rated) override;
  std::int32_t RateMeInitialLevel() const override;

  void SetRateMeInitialLevel(std::int32_t level);
  /// The first-request level of the current country; the configured default when no group has it.
  std::int32_t GetRateMeInitialLevel();
  void HandlePlayerDidNotRateApp();

  /// Levels between requests: the update interval right after an app update, else the
  /// display interval; below 1, the default.
  static std::int32_t DisplayInterval();
  /// The registered manager's first-request level, else the configured default; 0 or below,
  /// the default.
  static std::int32_t InitialLevel();
  /// Whether the level just won asks: the first-request level always, later ones every
  /// interval (a truncating remainder, so levels before the first one count too) until the
  /// player rated; never before a mini-game. Fixes the first level when it is reached.
  static bool ShouldDisplayAtCurrentLevel();
  /// A new classic high score of at least `RateMeMinBestScore` in a normal game, not yet rated.
  static bool ShouldDisplayOnHighScore();

 protected:
  void Start() override { m_started = true; }
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;

 private:
  void ParseCountryGroups();
  void HandleLocationReceived(const vantrel::online::LocationReceivedMessage& message);
  void DisplayePreRateMePopup();
  void ShowPreRateMePopup();
  void ShowRateMePopup();
  void HandleRateMeDismissed();
  void HandleRateMeRated();
  engine::Routine ShowAfterRatingDialog();
  engine::Routine ShowAfterDecliningDialog();

  bool m_didRate = false;
  std::optional<std::vector<RateMeCountryGroup>> m_countryGroups;
  bool m_started = false;
  bool m_waitingForStore = false;
  std::optional<std::chrono::system_clock::time_point> m_pausedAt;
};

}  // namespace yolkrise
