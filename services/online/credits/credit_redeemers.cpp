/*
 * Carries out granted credits by calling the game's own services, with no state kept between
 * calls. Coins and skins write the save themselves, while the level, opt-out and no-ads paths
 * contain no save call of their own, so a caller that relies on them being written saves
 * afterwards.
 */
#include "services/online/credits/credit_redeemers.hpp"

#include "core/facades/skin_progression_service.hpp"
#include "services/monetisation/analytics/user_consent_manager.hpp"
#include "core/persistence/save_file_accessor.hpp"
#include "core/skins/skin_unlock_rule_service.hpp"
#include "core/startup/game_context.hpp"
#include "engine/log/log.hpp"
#include "gameplay/flow/game_flow_manager.hpp"
#include "gameplay/flow/player_death_flow.hpp"
#include "gameplay/levels/current_level_utility.hpp"
#include "services/monetisation/ads/ads_policy.hpp"
#include "services/monetisation/ads/vantads_feature.hpp"

namespace vantrel::redeem_credits {

void CoinCreditRedeemer::RedeemCoin(std::int32_t amount) {
  yolkrise::GameFlowManager::AddCoins(amount);
  yolkrise::SaveFileAccessor::SaveChanges();
}

bool LevelCreditRedeemer::TryRedeemLevel(std::int32_t level) {
  // Asking for the level already being played counts as not redeemed, so RedeemLevel does not
  // reload the scene for it.
  if (level == yolkrise::CurrentLevelUtility::CurrentLevel()) return false;
  return yolkrise::CurrentLevelUtility::TryToSetCurrentLevel(level);
}

bool LevelCreditRedeemer::RedeemLevel(std::int32_t level) {
  if (!TryRedeemLevel(level)) return false;
  yolkrise::PlayerDeathFlow::ReloadGameScene();
  return true;
}

void AdsOptOutRedeemer::OptOutUser() {
  if (const auto ads = yolkrise::GameContext::FindFeature<ads::VantadsFeature>()) ads->SdkInitializer().RevokeConsent();
  UserConsentManager::PermanentlyOptOutUser();
}

void NoAdsCreditRedeemer::RedeemNoAds() {
  if (yolkrise::AdsPolicy* policy = yolkrise::AdsPolicy::Registered()) policy->DisableAdsFromCredits();
}

bool SkinCreditRedeemer::RedeemPlayerSkin(const std::string& skinId) {
  // Checked before the unlock, so that an unknown ID is neither added to the unlocked skins nor
  // reported to the caller as granted.
  if (!yolkrise::SkinUnlockRuleService::FindRuleWithID(skinId)) {
    engine::Log::Warning("A credit names a skin this game does not know; skipped: " + skinId);
    return false;
  }
  yolkrise::SkinProgressionService::AddUnlockedPlayerSkin(skinId);
  yolkrise::SaveFileAccessor::SaveChanges();
  return true;
}

}  // namespace vantrel::redeem_credits
