/*
 * Picks the advert for an offer, tells whether adverts are waived and checks that a reward still
 * fits the game state. The three work independently: Show neither asks WaivesAdverts nor guards
 * the reward with CanApply, so calling it alone makes neither check.
 */
#include "gameplay/flow/rewarded_offer.hpp"

#include "core/facades/ads_manager.hpp"
#include "core/logging/log_utility.hpp"
#include "core/persistence/save_file_accessor.hpp"
#include "gameplay/flow/game_flow_manager.hpp"
#include "gameplay/game_state/game_state_utility.hpp"

namespace yolkrise {

namespace {

const char* StateName(GameState state) {
  switch (state) {
    case GameState::Idle: return "Idle";
    case GameState::InGame: return "InGame";
    case GameState::Death: return "Death";
    case GameState::Win: return "Win";
  }
  // Reached only by a value outside the four enumerators.
  return "?";
}

}  // namespace

bool RewardedOffer::WaivesAdverts() {
  return GameFlowManager::kRunsInDevelopmentEditor || SaveFileAccessor::DidPurchaseRemoveAds();
}

// Only the rewarded video receives `extra`; the interstitial runs without it, with the same two
// callbacks.
void RewardedOffer::Show(std::string_view placement, std::function<void()> reward, std::function<void()> failure,
                         std::string_view extra) {
  if (vantrel::ads::AdsManager::IsRVAvailable())
    vantrel::ads::AdsManager::ShowRV(placement, std::move(reward), std::move(failure), extra);
  else
    vantrel::ads::AdsManager::ShowInterstitialForRV(placement, std::move(reward), std::move(failure));
}

bool RewardedOffer::CanApply(GameState expected, std::string_view reward) {
  // With Death expected and the state already Idle, this falls through to the warning and returns
  // false.
  if (GameStateUtility::State == expected) return true;
  vantrel::runtime::LogUtility::Warning("GameFlowManager: the {0} reward arrived in the state {1}, not {2}; its action is dropped",
                                        reward, StateName(GameStateUtility::State), StateName(expected));
  return false;
}

}  // namespace yolkrise
