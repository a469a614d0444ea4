/*
 * Runs one skin's unlock rule, from loading its reward skins to raising the unlock event. Added or
 * set progress is capped at RequiredProgress and passes through CheckProgress, which calls Unlock
 * once the goal is reached. The store's key and asset come from the loaded skins, so LoadRewards
 * has to run before they can name one.
 */
#include "core/skins/skin_unlock_rule.hpp"

#include <algorithm>

#include "core/config/records/player_skin_unlock_rule_config.hpp"
#include "core/facades/iap_country_utility.hpp"
#include "core/facades/skin_progression_service.hpp"
#include "core/logging/log_utility.hpp"
#include "core/persistence/save_file_accessor.hpp"
#include "core/skins/yolkrise_skinnable_object.hpp"
#include "engine/log/log.hpp"
#include "engine/scene/resources.hpp"

namespace yolkrise {

namespace {

// An empty path quietly gives null; a path without a resource is logged under the rule's ID.
std::shared_ptr<vantrel::runtime::SkinnableObject> LoadSkinResource(const std::string& path, const std::string& ruleId) {
  if (path.empty()) return nullptr;
  if (!engine::Resources::Exists(path)) {
    engine::Log::Warning("Skin " + ruleId + ": no skin at " + path);
    return nullptr;
  }
  return engine::Resources::Load<YolkriseSkinnableObject>(path);
}

}  // namespace

void SkinUnlockRule::LoadRewards() {
  // Clearing first makes a repeated load replace the rewards rather than append to them.
  m_rewards.clear();
  for (const std::string& path : m_rewardPaths)
    if (auto skin = LoadSkinResource(path, m_ruleId)) m_rewards.push_back(std::move(skin));
  m_secretAsset = LoadSkinResource(m_secretAssetPath, m_ruleId);
}

// Only stores the capped value: reaching RequiredProgress here raises no event, unlike
// SetProgress.
void SkinUnlockRule::SetProgressValue(std::int32_t value) { m_progress = std::min(value, RequiredProgress); }

bool SkinUnlockRule::ShowsSecretPlaceholder() const {
  return IsSecret && !IsUnlocked() && !SkinProgressionService::IsRuleIDInPreview(m_ruleId);
}

// Key and asset test the same placeholder condition, so both describe the same skin.
std::string SkinUnlockRule::PlayerSkinStoreItemKey() const {
  if (ShowsSecretPlaceholder()) return m_secretSkinKey;
  const auto asset = PlayerSkinStoreAsset();
  return asset ? asset->SkinKey() : std::string();
}

std::shared_ptr<vantrel::runtime::SkinnableObject> SkinUnlockRule::PlayerSkinStoreAsset() const {
  return ShowsSecretPlaceholder() ? m_secretAsset : PlayerSkinAsset();
}

std::shared_ptr<vantrel::runtime::SkinnableObject> SkinUnlockRule::PlayerSkinAsset() const {
  // Rewards that failed to load were left out, so the front may come from a later path than the
  // first.
  return m_rewards.empty() ? nullptr : m_rewards.front();
}

bool SkinUnlockRule::IsEnabledForStore() const {
  if (!IsEnabled()) return false;
  // Comes before the switch so that a locked event skin stays hidden whatever its rule type.
  if (IsEvent && !IsUnlocked()) return false;
  switch (RuleType) {
    case SkinUnlockRuleType::PurchaseNoAds:
      // Someone who has already bought ad removal still sees the skin where purchases are
      // disabled.
      return SaveFileAccessor::DidPurchaseRemoveAds() || !IAPCountryUtility::IsCurrentCountryDisabledForIAP();
    case SkinUnlockRuleType::WatchLimitedRV:
    case SkinUnlockRuleType::SlotMachineReward:
      return IsUnlocked();
    default:
      return true;
  }
}

bool SkinUnlockRule::HasSkinIDAsReward(const std::string& skinKey) const {
  return std::any_of(m_rewards.begin(), m_rewards.end(), [&](const auto& skin) { return skin && skin->SkinKey() == skinKey; });
}

void SkinUnlockRule::AddProgress(std::int32_t amount) {
  if (IsHeldBack()) return;
  // Widened: a large amount on a large progress must not wrap to a negative value.
  m_progress = static_cast<std::int32_t>(std::min<std::int64_t>(RequiredProgress, std::int64_t{m_progress} + amount));
  // With 8 of 10, adding 5 gives 13, which is capped to 10 and unlocks the rule with its event.
  CheckProgress(true);
}

void SkinUnlockRule::SetProgress(std::int32_t value, bool force, bool notify) {
  if (IsHeldBack() && !force) return;
  m_progress = std::min(RequiredProgress, value);
  CheckProgress(notify);
}

void SkinUnlockRule::CheckProgress(bool notify) {
  // A value of -3 is reset to 0 and leaves without the unlock check.
  if (m_progress < 0) {
    m_progress = std::min(0, RequiredProgress);
    return;
  }
  if (m_progress >= RequiredProgress) Unlock(false, false, notify);
}

void SkinUnlockRule::Unlock(bool purchased, bool returnUserReward, bool notify) {
  // Filled before the event, so listeners see full progress even when a purchase came at 2 of 10.
  m_progress = RequiredProgress;
  LogRuleMessage("Unlocked skin.");
  if (notify) m_unlocked.event.Raise(*this, purchased, returnUserReward);
}

// A refused number keeps its earlier value while the other settings still apply. Progress is not
// checked again here, so a lowered requirement takes effect at the next progress call.
void SkinUnlockRule::ApplyConfig(const PlayerSkinUnlockRuleConfig& config) {
  SetIsEnabled(config.IsEnabled);
  RuleType = static_cast<SkinUnlockRuleType>(config.RuleType);
  IsPurchaseable = config.IsPurchaseable;
  // A negative price would add coins when the flow subtracts it.
  if (config.PurchaseCost < 0)
    engine::Log::Warning("Skin " + m_ruleId + ": refused PurchaseCost " + std::to_string(config.PurchaseCost));
  else
    PurchaseCost = config.PurchaseCost;
  // A missing entry reads 0, which would unlock the rule at once.
  if (config.RequiredProgress < 1)
    engine::Log::Warning("Skin " + m_ruleId + ": refused RequiredProgress " + std::to_string(config.RequiredProgress));
  else
    RequiredProgress = config.RequiredProgress;
  Order = config.Order;
  IsSecret = config.IsSecret;
  IsEvent = config.IsEvent;
  InInactiveRewardPool = config.InInactiveRewardPool;
}

void SkinUnlockRule::LogRuleMessage(const std::string& text) const {
  vantrel::runtime::LogUtility::Verbose("{0}", "Skin " + m_ruleId + ": " + text);
}

}  // namespace yolkrise
