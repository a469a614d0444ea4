#pragma once

#include <cstdint>
#include <optional>

#include "core/facades/popup_outcome_events.hpp"
#include "core/runtime/static_slot.hpp"

namespace yolkrise {

/// What the UI shell's rate-me manager offers: the rated flag, the first-request level of
/// this installation and the requests. Each request ends in exactly one of the facade's
/// events: `PopupDismissed` when what it showed closed, `PopupShowFailed` when nothing showed.
class IRateMePrompt {
 public:
  virtual ~IRateMePrompt() = default;
  /// Only after a new high score in a normal game.
  virtual void DisplayPreRateMePopupOnHighScore() = 0;
  /// After a won level, when the level is one that asks.
  virtual void DisplayPreRateMePopupIfPossible() = 0;
  /// The game's own rate-me popup, without the pre-rate-me question.
  virtual void DisplayRateMePopup() = 0;
  /// The store page and the after-rating dialog, leaving the rated flag as it is.
  virtual void HandlePlayerDidRateApp() = 0;
  virtual bool DidRate() const = 0;
  /// Stores the flag at once.
  virtual void SetDidRate(bool rated) = 0;
  /// The stored first-request level (the configured default while none is stored).
  virtual std::int32_t RateMeInitialLevel() const = 0;
};

/// The rate-me facade of the UI shell: the rated flag, the stored first level and the
/// requests. While no manager is registered the rated flag reads false, there is no stored
/// first level, and a request raises `PopupShowFailed` at once, so the game flow waiting for
/// it goes on.
class RateMeService {
 public:
  /// The UI shell registers its manager; null unregisters it.
  static void Register(IRateMePrompt* prompt) { s_prompt = prompt; }

  static vantrel::runtime::Event<>& PopupDismissed() { return s_events.PopupDismissed; }
  static vantrel::runtime::Event<>& PopupShowFailed() { return s_events.PopupShowFailed; }

  static bool DidRate() { return s_prompt && s_prompt->DidRate(); }
  static void SetDidRate(bool rated) {
    if (s_prompt) s_prompt->SetDidRate(rated);
  }
  /// The registered manager's first-request level; none while no manager is registered.
  static std::optional<std::int32_t> RateMeInitialLevel() {
    return s_prompt ? std::optional<std::int32_t>(s_prompt->RateMeInitialLevel()) : std::nullopt;
  }

  static void DisplayPreRateMePopupOnHighScore() {
    if (s_prompt)
      s_prompt->DisplayPreRateMePopupOnHighScore();
    else
      s_events.PopupShowFailed.Raise();
  }
  static void DisplayPreRateMePopupIfPossible() {
    if (s_prompt)
      s_prompt->DisplayPreRateMePopupIfPossible();
    else
      s_events.PopupShowFailed.Raise();
  }
  static void DisplayRateMePopup() {
    if (s_prompt)
      s_prompt->DisplayRateMePopup();
    else
      s_events.PopupShowFailed.Raise();
  }
  /// The settings popup's rate button.
  static void DisplayRateMePopupFromSettings() {
    if (s_prompt) s_prompt->HandlePlayerDidRateApp();
  }

 private:
  static inline vantrel::runtime::StaticSlot<IRateMePrompt*> s_prompt;
  static inline PopupOutcomeEvents s_events;
};

}  // namespace yolkrise
