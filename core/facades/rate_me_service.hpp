#pragma once

#include "core/facades/popup_outcome_events.hpp"

namespace yolkrise {

/// What the UI shell's rate-me prompt offers: each call shows the pre-rate-me popup when its
/// rule allows it and raises the facade's `PopupDismissed` when it closes, or raises
/// `PopupShowFailed` at once.
class IRateMePrompt {
 public:
  virtual ~IRateMePrompt() = default;
  /// Only after a new high score in a normal game.
  virtual void DisplayPreRateMePopupOnHighScore() = 0;
  virtual void DisplayPreRateMePopupIfPossible() = 0;
};

/// The rate-me facade of the UI shell. While no prompt is registered nothing is shown and
/// the show-failed event is raised at once.
class RateMeService {
 public:
  /// The UI shell registers its prompt; null unregisters it.
  static void Register(IRateMePrompt* prompt) { s_prompt = prompt; }

  static vantrel::runtime::Event<>& PopupDismissed() { return s_events.PopupDismissed; }
  static vantrel::runtime::Event<>& PopupShowFailed() { return s_events.PopupShowFailed; }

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

 private:
  static inline IRateMePrompt* s_prompt = nullptr;
  static inline PopupOutcomeEvents s_events;
};

}  // namespace yolkrise
