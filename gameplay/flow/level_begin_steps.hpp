#pragma once

#include <memory>
#include <vector>

#include "core/runtime/chain_handler.hpp"

namespace yolkrise {

/// The advert layer's say at a level load: an interstitial may show first (then a second's
/// pause), and the live event's state is brought up to date.
class LevelBeginAdStep final : public vantrel::runtime::ChainHandler {
 public:
  static constexpr float kAfterInterstitialSeconds = 1.0f;
  engine::Routine Handle() override;
};

/// The title screen takes touches again, or stops taking them, and the chain goes on a frame
/// later. Without an active title screen the chain ends here.
class TitleInteractableStep final : public vantrel::runtime::ChainHandler {
 public:
  explicit TitleInteractableStep(bool interactable) : m_interactable(interactable) {}
  engine::Routine Handle() override;

 private:
  bool m_interactable;
};

/// A pause in a chain.
class DelayStep final : public vantrel::runtime::ChainHandler {
 public:
  explicit DelayStep(float seconds) : m_seconds(seconds) {}
  engine::Routine Handle() override;

 private:
  float m_seconds;
};

/// The chain a level load runs on the game manager, beside the post-game chain.
class LevelBeginSteps final {
 public:
  LevelBeginSteps() = delete;
  static std::vector<std::shared_ptr<vantrel::runtime::IChainHandler>> Create();
};

/// The chain that gives the title back its touches a while after the rewarded video that
/// started a challenge has paid.
class DelayedTitleReEnableSteps final {
 public:
  static constexpr float kDelaySeconds = 1.0f;
  DelayedTitleReEnableSteps() = delete;
  static std::vector<std::shared_ptr<vantrel::runtime::IChainHandler>> Create();
};

}  // namespace yolkrise
