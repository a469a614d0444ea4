/*
 * Offers video-only skins between levels and reports the outcome to the level end through events.
 * Initialisation sorts the rules into m_rules and then registers the manager with
 * LimitedRVSkinsUtility. TryToDisplayLimitedRVSkinsPopup checks the conditions and either shows
 * the popup or raises PopupShowFailed; a shown popup later leads to PopupDismissed through its
 * handler. The popup asks for its rule through the same facade, and that request moves the stored
 * position on.
 */
#include "economy/skins/limited_rv_skins_manager_component.hpp"

#include <algorithm>

#include "core/config/shared_app_config.hpp"
#include "core/facades/ads_manager.hpp"
#include "core/facades/popup_service.hpp"
#include "core/logging/log_utility.hpp"
#include "core/persistence/save_file_accessor.hpp"
#include "core/settings/settings_store_utility.hpp"
#include "core/skins/skin_unlock_rule_service.hpp"
#include "core/skins/skin_unlock_rule_type.hpp"
#include "economy/skins/limited_rv_skins_display_rule.hpp"
#include "economy/skins/limited_rv_skins_popup_controller.hpp"
#include "engine/log/log.hpp"
#include "gameplay/flow/level_end_flow.hpp"
#include "gameplay/levels/current_level_utility.hpp"
#include "gameplay/levels/level_progression_service.hpp"

namespace yolkrise {

using vantrel::runtime::LogUtility;

namespace {

// Stands for "no position stored yet", which must differ from 0, the first rule.
constexpr std::int32_t kNoIndex = -1;

}  // namespace

engine::Routine LimitedRVSkinsManagerComponent::InitialiseComponent() {
  // The list is built before registering, so a caller coming through the facade finds the rules
  // already sorted.
  InitLimitedRVSkins();
  LimitedRVSkinsUtility::Register(this);
  co_return;
}

void LimitedRVSkinsManagerComponent::OnDestroy() {
  // The facade holds this manager only while it is the registered one.
  if (LimitedRVSkinsUtility::IsRegistered()) LimitedRVSkinsUtility::Register(nullptr);
}

std::int32_t LimitedRVSkinsManagerComponent::CurrentLimitedSkinIndex() {
  return vantrel::SettingsStoreUtility::GetInt(kCurrentLimitedSkinIndexKey, kNoIndex);
}

void LimitedRVSkinsManagerComponent::StoreIndex(std::int32_t index) {
  vantrel::SettingsStoreUtility::SetInt(kCurrentLimitedSkinIndexKey, index);
}

void LimitedRVSkinsManagerComponent::InitLimitedRVSkins() {
  const SkinUnlockRuleList* found = SkinUnlockRuleService::FindAll(SkinUnlockRuleType::WatchLimitedRV);
  m_rulesFound = found && !found->empty();
  m_rules = m_rulesFound ? *found : SkinUnlockRuleList{};
  if (!m_rulesFound) {
    LogUtility::Verbose("ERROR! LIMITED RV SKIN RULES NOT FOUND!");
    return;
  }
  std::stable_sort(m_rules.begin(), m_rules.end(), [](const auto& a, const auto& b) { return a->Order < b->Order; });
  // Only a first run moves from -1 to 0; running this again keeps the player's place. Without
  // rules the early return above leaves the position untouched.
  if (CurrentLimitedSkinIndex() == kNoIndex) StoreIndex(0);
  for (const auto& rule : m_rules) LogUtility::Verbose("-=-=-=-=-=-=-=>>> LIMITED SKIN ID: {0}", rule->RuleID());
}

bool LimitedRVSkinsManagerComponent::AllSkinsUnlocked() const {
  if (m_rules.empty() && CurrentLimitedSkinIndex() == kNoIndex) {
    LogUtility::Verbose("-=-=-=-=-=-=->> MANAGER LIMITED SKINS ARE NULL");
    return true;
  }
  // An empty list also gives true here, so a stored position without rules still means there is
  // nothing to offer.
  return std::none_of(m_rules.begin(), m_rules.end(), [](const auto& rule) { return !rule->IsUnlocked(); });
}

// Not a plain read: each rule returned moves the stored position past it, so asking twice for one
// offer would skip a skin.
SkinUnlockRuleHandle LimitedRVSkinsManagerComponent::GetCurrentLimitedRVSkiUnlockRule() {
  if (AllSkinsUnlocked()) {
    // Back to the start, so that rules added later are searched from the first one.
    StoreIndex(0);
    return nullptr;
  }
  const auto count = static_cast<std::int32_t>(m_rules.size());
  std::int32_t index = CurrentLimitedSkinIndex();
  if (index < 0 || index >= count) {
    // A position equal to the count is normal after the last rule was offered, and -1 means none
    // was stored, so neither is logged.
    if (index != kNoIndex && index != count)
      engine::Log::Warning("Limited skins: the stored position " + std::to_string(index) + " is outside the list; from the start");
    index = 0;
  }
  // A locked rule exists, so one pass over the list (wrapping once) finds it.
  for (std::int32_t step = 0; step < count; ++step, index = (index + 1) % count) {
    // With three rules, position 2 and rule 2 unlocked, the index wraps to 0; if rule 0 is locked
    // it is returned and 1 is stored.
    if (m_rules[static_cast<std::size_t>(index)]->IsUnlocked()) continue;
    StoreIndex(index + 1);
    return m_rules[static_cast<std::size_t>(index)];
  }
  return nullptr;
}

bool LimitedRVSkinsManagerComponent::CanDisplayLimitedRVSkinsPopup() const {
  const SharedAppConfig* config = SharedAppConfig::LocalConfig();
  if (config && !config->EnableFeatures.LimitedRVSkinsPopupEnabled) return false;
  // A player who bought the removal of adverts needs no loaded video, because the popup then
  // unlocks the skin directly.
  if (!vantrel::ads::AdsManager::IsRVAvailable() && !SaveFileAccessor::DidPurchaseRemoveAds()) return false;
  if (AllSkinsUnlocked()) return false;
  // Supplies the interval and initial level when there is no local config; a missing config does
  // not switch the offer off.
  const GameConfig defaults;
  const std::int32_t interval = config ? config->GameConfig.LimitedRVSkinsPopupInterval : defaults.LimitedRVSkinsPopupInterval;
  const std::int32_t initial = config ? config->GameConfig.LimitedRVSkinsPopupInitial : defaults.LimitedRVSkinsPopupInitial;
  const LimitedRVSkinsProgress progress{LevelProgressionService::TotalLevelsFinished(),
                                        LevelProgressionService::AllLevelsFinished(), CurrentLevelUtility::PlayingLevel()};
  // With interval 5 and initial 3, a run started at level 8 is due, as (8 - 3) % 5 is 0, while
  // level 9 leaves 1 and is not.
  return IsLimitedRVSkinsPopupDue(progress, interval, initial);
}

void LimitedRVSkinsManagerComponent::TryToDisplayLimitedRVSkinsPopup() {
  if (CanDisplayLimitedRVSkinsPopup()) {
    DisplayLimitedRVSkinsPopup();
    return;
  }
  LimitedRVSkinsUtility::PopupShowFailed().Raise();
}

void LimitedRVSkinsManagerComponent::DisplayLimitedRVSkinsPopup() {
  LevelEndFlow::HideElementsForRateMePopupDisplay();
  ShowLimitedRVSkinsPopup();
}

void LimitedRVSkinsManagerComponent::ShowLimitedRVSkinsPopup() {
  auto* popup = PopupService::ShowPopupWithName<LimitedRVSkinsPopupController>(kPopupName);
  if (!popup) {
    // The level end waits for one of the two events: without a popup it must not wait.
    engine::Log::Warning("Limited skins: the \"LimitedRVSkin\" popup could not be shown");
    LimitedRVSkinsUtility::PopupShowFailed().Raise();
    return;
  }
  // The handler is a static function and captures no manager, so it does not depend on this
  // object's lifetime.
  popup->SetHandleDidDismissEventDelegateIfNeeded(&LimitedRVSkinsManagerComponent::OnPopupDismissed);
}

void LimitedRVSkinsManagerComponent::OnPopupDismissed() {
  PopupService::HidePopupWithName(kPopupName, false);
  LimitedRVSkinsUtility::PopupDismissed().Raise();
}

}  // namespace yolkrise
