#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "core/runtime/chain_handler.hpp"

namespace yolkrise {

/// The steps of the post-game chain, in the order they run after a normal game. Each is a
/// popup offer of the UI shell, the economy or the live events.
enum class PostGameStep : std::size_t {
  ReturnUserRewardStep,
  SkinUnlockPopupHandler,
  LiveEventFreeGameOfferHandler,
  LoadInPopupStep,
  DailyLiveEventPopupStep,
  LiveEventReminderPromptStep,
  DailyLoginBonusPopupStep,
  SkinPreviewExpiryStep,
  PostGameChallengePopupHandler,
  Count,
};

/// Where the subsystems that own the post-game popups install their steps. A step nobody
/// installed hands on at once, so the chain always reaches its end.
class PostGameChainSteps final {
 public:
  PostGameChainSteps() = delete;

  /// Makes one run's step; `pendingCoinRewardAnimation` is the flow's flag when the chain
  /// is built (the challenge step shows nothing while a coin reward is pending).
  using Factory = std::function<std::shared_ptr<vantrel::runtime::IChainHandler>(bool pendingCoinRewardAnimation)>;

  /// An empty factory uninstalls the step.
  static void Install(PostGameStep step, Factory factory);
  /// The chain's steps in their order, made for one run.
  static std::vector<std::shared_ptr<vantrel::runtime::IChainHandler>> Create(bool pendingCoinRewardAnimation);
  /// Nothing installed (tests).
  static void Reset();

 private:
  static inline std::array<Factory, static_cast<std::size_t>(PostGameStep::Count)> s_factories;
};

}  // namespace yolkrise
