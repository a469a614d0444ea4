/*
 * Takes a credits message from its observer to granted rewards and a single alert.
 * HandleCreditsReceived drops the credits applied before, records the rest, merges them in a
 * CreditCollection, then passes each combined value to its redeemer while collecting the matching
 * alert line. The grants do not depend on the popup manager found in Awake: without it they are
 * still applied and saved, but nothing is shown.
 */
#include "services/online/credits/redeem_reward_manager.hpp"

#include <charconv>
#include <cstdint>
#include <string>
#include <vector>

#include "core/logging/tag_log_utility.hpp"
#include "core/persistence/save_file_accessor.hpp"
#include "engine/object/game_object.hpp"
#include "gameplay/flow/player_death_flow.hpp"
#include "services/online/credits/credit_collection.hpp"
#include "services/online/credits/credit_redeemers.hpp"
#include "services/online/credits/redeem_credits_popup_manager.hpp"
#include "services/online/credits/redeemed_credits.hpp"
#include "ui/localisation/localiser.hpp"

namespace vantrel::redeem_credits {

namespace {

using Observer = observing::Observer<CreditsReceivedMessage>;

// Gives 0 for text that is not entirely a 32-bit number. Coin totals arrive already clamped to
// that range, but a level is not clamped, so "3000000000" becomes 0 here.
std::int32_t WholeNumber(const std::string& text) {
  std::int32_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

using Key = std::string RedeemCreditsPopupManager::*;

}  // namespace

void RedeemRewardManager::Awake() { m_popup = GetComponent<RedeemCreditsPopupManager>(); }

void RedeemRewardManager::OnEnable() {
  CreditsReceivedMessage::AddObserver(Observer::Bind<&RedeemRewardManager::HandleCreditsReceived>(this));
}

void RedeemRewardManager::OnDisable() {
  CreditsReceivedMessage::RemoveObserver(Observer::Bind<&RedeemRewardManager::HandleCreditsReceived>(this));
}

void RedeemRewardManager::HandleCreditsReceived(const CreditsReceivedMessage& message) {
  const std::vector<CreditsInfo> fresh = RedeemedCredits::LeaveOutRedeemed(message.Credits);
  if (fresh.empty()) {
    LogUtility::Verbose("RedeemCredits", "Every credit of the reply was applied before.");
    return;
  }
  // Marked before anything is granted, so the first save of a grant carries the marks too.
  RedeemedCredits::Record(fresh);

  CreditCollection credits;
  // A skin is named by text, which the numeric amount cannot hold, so skins are taken from
  // `metaData` items alone.
  for (const CreditsInfo& info : fresh)
    if (info.type != "skin") credits.AddCredit({info.type, std::to_string(info.amount)});
  for (const CreditsInfo& info : fresh) credits.AddCredits(CreditsJsonParser::GetCredits(info.metaData));

  // The alert's lines, from the popup manager's keys (none without one: then nothing shows).
  std::string text;
  auto line = [&](Key key, std::vector<engine::text::FormatArg> args = {}) {
    if (m_popup) text += yolkrise::Localiser::Localise(m_popup->*key, args) + "\n";
  };
  line(&RedeemCreditsPopupManager::RCPopupIntroKey);
  if (const auto coins = credits.CoinCredits()) {
    CoinCreditRedeemer::RedeemCoin(WholeNumber(coins->Value));
    line(&RedeemCreditsPopupManager::RCPopupCoinMessageKey, {coins->Value});
  }
  bool reload = false;
  // TryRedeemLevel is used rather than RedeemLevel, which would reload the scene at once, before
  // the remaining credits are applied and the alert is shown.
  if (const auto level = credits.LevelCredit(); level && LevelCreditRedeemer::TryRedeemLevel(WholeNumber(level->Value))) {
    line(&RedeemCreditsPopupManager::RCPopupLevelMessageKey, {level->Value});
    reload = true;
  }
  // The presence of the type is what counts here and for "noAds"; the value is not read, so an
  // amount of 0 grants it too.
  if (credits.CreditWithType("optOut")) {
    AdsOptOutRedeemer::OptOutUser();
    line(&RedeemCreditsPopupManager::RCPopupOptOutMessageKey);
  }
  if (credits.CreditWithType("noAds")) {
    NoAdsCreditRedeemer::RedeemNoAds();
    line(&RedeemCreditsPopupManager::RCPopupNoAdsMessageKey);
  }
  std::int64_t skins = 0;
  for (const Credit& skin : credits.CreditsWithType("skin"))
    if (SkinCreditRedeemer::RedeemPlayerSkin(skin.Value)) ++skins;
  // Skins that were refused are not counted, and the line is left out when none was accepted.
  if (skins > 0) line(&RedeemCreditsPopupManager::RCPopupPlayerSkinMessageKey, {skins});
  // The marks reach the disk even when nothing above saved.
  yolkrise::SaveFileAccessor::SaveChanges();

  if (!m_popup) return;
  m_popup->SetupAlertView(text);
  // The flag is captured by value because the button may be pressed after this method has
  // returned.
  m_popup->AddAction(yolkrise::Localiser::Localise(m_popup->RCPopupOKButtonKey), [reload] {
    if (reload) yolkrise::PlayerDeathFlow::ReloadGameScene();
  });
  m_popup->Show();
}

}  // namespace vantrel::redeem_credits
