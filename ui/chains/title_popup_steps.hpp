#pragma once

#include "core/runtime/chain_handler.hpp"

namespace yolkrise {

// The UI shell's steps of the title popup chain, which runs after every level load of a
// normal game. None waits for the popup it shows: popups that ask for it queue behind each
// other. Each hands on even when it shows nothing.

/// The return-user reward popup, when one is due. Hands on at once, except in a mini-game,
/// where the chain stops.
class ReturnUserRewardStep final : public vantrel::runtime::ChainHandler {
 public:
  engine::Routine Handle() override;
};

/// The live event's load-in popup, once, for an event the player has not played yet.
class LoadInPopupStep final : public vantrel::runtime::ChainHandler {
 public:
  static constexpr const char* kPopupName = "LoadIn";
  engine::Routine Handle() override;
  /// Shows the popup when its rules allow; true when it did.
  static bool ShowLiveEventLoadInPopupIfNeeded();
};

/// The daily live-event popup, when the daily display allows it today.
class DailyLiveEventPopupStep final : public vantrel::runtime::ChainHandler {
 public:
  engine::Routine Handle() override;
};

/// The live event's reminder prompt, when due.
class LiveEventReminderPromptStep final : public vantrel::runtime::ChainHandler {
 public:
  engine::Routine Handle() override;
};

/// The time-out popup for skin previews that have expired. Hands on at once.
class SkinPreviewExpiryStep final : public vantrel::runtime::ChainHandler {
 public:
  engine::Routine Handle() override;
};

/// Puts these steps in their places of the post-game chain.
void InstallTitlePopupSteps();

}  // namespace yolkrise
