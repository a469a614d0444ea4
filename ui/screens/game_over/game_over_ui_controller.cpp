/*
 * Fills the game-over screen whenever it is enabled, from the game type, the save data, the scores
 * and the advert state, and passes button presses on to the flow classes. Awake must run first, as
 * it stores the two heights between which the score panel is later placed. Challenges show keys,
 * scenery and cages, mini games show shots and coins, and other games show scores. The same revive
 * and skip checks decide both the panel's place and the buttons, so the two agree.
 */
#include "ui/screens/game_over/game_over_ui_controller.hpp"

#include <algorithm>
#include <optional>
#include <string>

#include "core/facades/ads_manager.hpp"
#include "core/facades/cooldown_timer.hpp"
#include "core/facades/live_event_mission_service.hpp"
#include "core/facades/skin_progression_service.hpp"
#include "core/logging/log_utility.hpp"
#include "core/persistence/save_file_accessor.hpp"
#include "core/save/settings_data.hpp"
#include "core/skins/skin_unlock_rule.hpp"
#include "core/skins/skin_unlock_rule_service.hpp"
#include "engine/loop/world.hpp"
#include "engine/ui/graphic.hpp"
#include "gameplay/facades/live_event_service.hpp"
#include "gameplay/flow/game_flow_manager.hpp"
#include "gameplay/flow/level_end_flow.hpp"
#include "gameplay/flow/player_death_flow.hpp"
#include "gameplay/flow/share_flow.hpp"
#include "gameplay/score/score_utility.hpp"
#include "gameplay/themes/level_theme_service.hpp"
#include "ui/localisation/localiser.hpp"
#include "ui/screens/screen_elements.hpp"
#include "ui/screens/screen_tuning.hpp"

namespace yolkrise {

namespace {

// The rule with the ID as the screen shows it; none when there is no such rule.
std::optional<SkinRuleState> FindRule(const std::string& ruleId) {
  const SkinUnlockRuleHandle rule = SkinUnlockRuleService::FindRuleWithID(ruleId);
  if (!rule) return std::nullopt;
  SkinRuleState state{rule->IsUnlocked(), {}};
  // Null rewards are left out, so the key list can be shorter than the rule's rewards, or empty;
  // the caller checks before it takes the first key.
  for (const auto& reward : rule->Rewards())
    if (reward) state.RewardSkinKeys.push_back(reward->SkinKey());
  return state;
}

using vantrel::ads::AdsManager;

// Missing settings data counts as switched off.
bool RewardedAdsToggled() {
  const SettingsData* settings = SaveFileAccessor::SettingsData();
  return settings && settings->RewardedAdsToggled;
}

// The picture is switched on before the key is handed over, because the item ignores a key while
// its picture is hidden. For an unlocked rule both parts go off and the item keeps its former key.
void ShowCagedRule(CagedLockedSkinItemController& item, const SkinRuleState& rule, const std::string& skinKey) {
  item.ShowCageLock(!rule.Unlocked);
  item.ShowLockedSkinImage(!rule.Unlocked);
  item.ChangeLockedSkinImage(skinKey);
}

}  // namespace

void GameOverUIController::Awake() {
  if (const engine::ui::RectTransform* panel = m_scoreTextsPanel.Get()) {
    // Both heights are taken once, before OnEnable moves the panel. Read again at a later opening,
    // a lowered panel would pass for the home place and sink further. A home of 100 and a panel
    // height of 200 give a lowered place of 100 - 200 * kScorePanelDrop.
    m_panelHomeY = panel->AnchoredPosition().y;
    m_panelLoweredY = m_panelHomeY - kScorePanelDrop * panel->SizeDelta().y;
  }
  OnClick(m_restartButton, [this] { HandleRestartGameButtonTapped(); });
  OnClick(m_reviveButton, [this] { HandleReviveButtonPressed(); });
  OnClick(m_skipLevelButton, [this] { HandleSkipLevelButtonPressed(); });
  OnClick(m_shareButton, [this] { HandleShareButtonPressed(); });
}

void GameOverUIController::OnEnable() {
  SetupTitleText();
  SetupResultArea();
  // The best score shown is never below the current one: with 12 now and a stored best of 9, both
  // texts read 12.
  WriteText(m_bestScoreText, std::to_string(std::max(m_currentScore, ScoreUtility::HighScore())));
  WriteText(m_currentScoreText, std::to_string(m_currentScore));
  // The advert-free wording needs the purchase and a revive not yet used in this game. This
  // matches CanOfferRevive, where a buyer's further revive depends on an advert.
  const bool paidForAdverts = SaveFileAccessor::DidPurchaseRemoveAds() && !GameFlowManager::DidReviveInCurrentGame();
  LocaliseText(m_reviveText, paidForAdverts ? "gameplay.revive_noad" : "gameplay.revive");
  LocaliseText(m_skipLevelText, paidForAdverts ? "gameplay.skip_level_noad" : "gameplay.skip_level");
  SetShown(m_shareButton, CanShareBestScore());
  LocaliseText(m_restartText, IsChallenge() ? "gameplay.fly_home" : "gameplay.restart");
  PlaceScorePanel();
  SetupReviveAndSkipButtons();
  SetupRestartTextFade();
}

bool GameOverUIController::IsChallenge() const { return IsChallengeGame(GameFlowManager::CurrentGameType()); }

void GameOverUIController::SetupTitleText() { LocaliseText(m_titleText, IsChallenge() ? "gameplay.nice_try" : "gameplay.game_over"); }

// Each group is set explicitly to shown or hidden, since the screen may have been left set up for
// another game type.
void GameOverUIController::SetupResultArea() {
  const bool challenge = IsChallenge();
  const bool miniGame = GameFlowManager::CurrentGameType() == GameType::MiniGame;
  const bool scores = !challenge && !miniGame;
  SetShown(m_bestText, scores);
  SetShown(m_bestScoreText, scores);
  SetShown(m_scoreText, scores);
  SetShown(m_currentScoreText, scores);
  SetShown(m_keysCollectedText, challenge);
  SetShown(m_keysCollectedNumText, challenge);
  // Only the label is written here; the count beside it comes from the cage set-up, which differs
  // between the daily challenge and the live event.
  if (challenge) WriteText(m_keysCollectedText, GetKeysCollectedText());
  SetShown(m_newBestScoreTag, scores && m_hasNewHighScore);
  SetShown(m_coinAmountText, miniGame);
  SetShown(m_enemiesShotText, miniGame);
  if (miniGame) SetupMiniGameResults();
  if (challenge) {
    ShowChallengeScenery();
    return;
  }
  LocaliseText(m_scoreText, "gameplay.current_score");
  HideChallengeScenery();
}

// A live-event mission of another kind than key collecting describes itself, with its required
// progress filled in. Key missions, a missing mission and the daily challenge share the general
// wording.
std::string GameOverUIController::GetKeysCollectedText() const {
  if (GameFlowManager::CurrentGameType() == GameType::LiveEventChallenge) {
    const std::optional<LiveEventMission> mission = LiveEventMissionService::CurrentActiveMission();
    if (mission && mission->MissionType != LiveEventMission::CollectBuddyRescueKey)
      return Localiser::Localise(mission->Description, std::vector<engine::text::FormatArg>{std::int64_t{mission->RequiredProgress}});
  }
  return Localiser::Localise("gameplay.keys_collected");
}

void GameOverUIController::SetupMiniGameResults() {
  const std::int32_t shot = GameFlowManager::MiniGameDefeatedEnemyCount();
  const std::int32_t met = GameFlowManager::EncounteredEnemyCount();
  LocaliseText(m_enemiesShotText, "minigame.shotcount", {std::int64_t{shot}, std::int64_t{met}});
  // The coins follow from the enemies shot, not from those met: with 3 shot out of 5, the count
  // text gets 3 and 5 and the reward is worked out from 3. This writes the text and credits
  // nothing.
  LocaliseText(m_coinAmountText, "redeemcredits.coins", {std::int64_t{MiniGameKillCoins(shot, ScreenTuning().MiniGameEnemyKillCoinReward)}});
}

void GameOverUIController::ShowChallengeScenery() {
  SetShown(m_terrainContainer, true);
  SetShown(m_cagedItemsContainer, true);
  SetShown(m_spikyKing, true);
  for (auto [image, type] : {std::pair{m_dirtTerrain.Get(), ThemedSpriteType::Dirt}, std::pair{m_grassTerrain.Get(), ThemedSpriteType::Grass}}) {
    if (!image) continue;
    // When the theme has no sprite of this type the image keeps the one it has; tiling is set in
    // both cases.
    if (engine::Sprite sprite = LevelThemeService::GetSpriteWithThemedSpriteType(type)) image->SetSprite(std::move(sprite));
    image->SetType(engine::ui::ImageType::Tiled);
  }
  if (GameFlowManager::CurrentGameType() == GameType::DailyChallenge)
    SetupDailyChallengeCage();
  else
    SetupLiveEventCages();
}

void GameOverUIController::HideChallengeScenery() {
  SetShown(m_terrainContainer, false);
  SetShown(m_cagedItemsContainer, false);
  SetShown(m_spikyKing, false);
  // Showing the scenery leaves the bubble to the cage set-ups, which turn it on for the daily
  // challenge and off for the live event; here it has to be hidden directly.
  SetShown(m_speechBubble, false);
}

void GameOverUIController::SetupDailyChallengeCage() {
  SetShown(m_speechBubble, true);
  LocaliseText(m_speechText, "buddyrescue.lose_dialogue");
  WriteText(m_keysCollectedNumText,
        std::to_string(SaveFileAccessor::NumberOfKeysCollected()) + "/" + std::to_string(SaveFileAccessor::NumberOfKeysRequired()));
  // A daily challenge has one skin to win, so the first item is used and those from index 1 on are
  // switched off as whole objects.
  for (std::size_t i = 1; i < m_cagedItems.size(); ++i)
    if (CagedLockedSkinItemController* item = m_cagedItems[i].Get()) item->GetGameObject().SetActive(false);
  const std::optional<SkinRuleState> rule = FindRule(SaveFileAccessor::CurrentDailyChallengeSkinID());
  if (!rule) {
    vantrel::runtime::LogUtility::Warning(kSkinNotFoundLine);
    return;
  }
  // A rule from the remote configuration may reward nothing: there is no skin to show.
  if (rule->RewardSkinKeys.empty()) {
    vantrel::runtime::LogUtility::Warning("Daily challenge: the skin rule {0} rewards no skin; its cage is left as it is.",
                                          SaveFileAccessor::CurrentDailyChallengeSkinID());
    return;
  }
  if (CagedLockedSkinItemController* first = m_cagedItems.empty() ? nullptr : m_cagedItems.front().Get())
    ShowCagedRule(*first, *rule, rule->RewardSkinKeys.front());
}

void GameOverUIController::SetupLiveEventCages() {
  SetShown(m_speechBubble, false);
  // The progress is written only while the event is active, its assets are ready and a mission is
  // running; otherwise the text keeps its former content.
  if (LiveEventService::IsActive() && LiveEventService::AssetsReady())
    if (const std::optional<LiveEventMission> mission = LiveEventMissionService::CurrentActiveMission())
      WriteText(m_keysCollectedNumText, std::to_string(mission->CurrentProgress) + " / " + std::to_string(mission->RequiredProgress));
  const std::vector<SkinRuleState> rules = LiveEventService::EventSkinUnlockRules();
  // Item and rule are paired by index, and the loop stops at the shorter list: with three items
  // and two rules, items 0 and 1 are set and item 2 is left as it is.
  for (std::size_t i = 0; i < m_cagedItems.size() && i < rules.size(); ++i) {
    CagedLockedSkinItemController* item = m_cagedItems[i].Get();
    if (!item) continue;
    const SkinRuleState& rule = rules[i];
    // A rule without rewards still shows its cage state, with an empty key in place of a skin.
    ShowCagedRule(*item, rule, rule.RewardSkinKeys.empty() ? std::string() : rule.RewardSkinKeys.front());
  }
}

// A buyer's first revive in a game needs no advert; a further one needs the rewarded adverts
// switch on and an advert ready. For other players an advert must be ready each time.
bool GameOverUIController::CanOfferRevive() const {
  if (SaveFileAccessor::DidPurchaseRemoveAds())
    return !GameFlowManager::DidReviveInCurrentGame() || (RewardedAdsToggled() && AdsManager::IsRVAvailable());
  return AdsManager::IsRVAvailable();
}

bool GameOverUIController::CanOfferSkipLevel() const {
  if (IsChallenge() || !ScreenFeatures().SkipLevel) return false;
  // The counter has to equal the interval, not just reach it: with an interval of 3, a counter of
  // 2 or 4 offers no skip.
  const std::int32_t interval = ScreenTuning().SkipLevelInterval;
  // An interval of 0 or less would match a fresh counter: the skip is never offered then.
  if (interval <= 0 || GameFlowManager::SkipLevelInterval() != interval) return false;
  return IsSkipButtonAvailable() && AdsManager::IsRVAvailable();
}

bool GameOverUIController::CanShareBestScore() const {
  // The minimum is inclusive, so a best score equal to it can be shared, provided that this game
  // has set a new high score.
  return GameFlowManager::CurrentGameType() == GameType::Normal && ScoreUtility::HighScore() >= ScreenTuning().ShareMinBestScore &&
         PlayerDeathFlow::HasNewHighScore();
}

bool GameOverUIController::IsSkipButtonAvailable() const {
  const engine::GameObject* button = m_skipLevelButton.Get();
  const auto* timer = button ? button->GetComponent<ICooldownTimer>() : nullptr;
  if (!timer) {
    // The check can run more than once per opening, for the panel and again for the buttons, so
    // the flag keeps the message to one. Without a timer the button counts as available.
    if (!m_loggedMissingCooldown)
      vantrel::runtime::LogUtility::Verbose("Game over: the skip button has no cooldown; none is running.");
    m_loggedMissingCooldown = true;
    return true;
  }
  return !timer->IsCooldownOngoing();
}

void GameOverUIController::SetSkipButtonRespondsToTimer(bool responds) {
  const engine::GameObject* button = m_skipLevelButton.Get();
  // This asks for the cooldown button, a different interface from the timer queried above; an
  // object that has only the timer is left alone.
  if (auto* cooldown = button ? button->GetComponent<ICooldownButton>() : nullptr) cooldown->SetCooldownStateActive(responds);
}

void GameOverUIController::PlaceScorePanel() {
  engine::ui::RectTransform* panel = m_scoreTextsPanel.Get();
  if (!panel) return;
  // The panel is lowered only outside challenges and when neither button is offered. Only its
  // height changes; the horizontal position is kept.
  const bool home = IsChallenge() || CanOfferRevive() || CanOfferSkipLevel();
  panel->SetAnchoredPosition({panel->AnchoredPosition().x, home ? m_panelHomeY : m_panelLoweredY});
}

void GameOverUIController::SetupReviveAndSkipButtons() {
  // The skip goes before the revive: when it is offered, the revive button is hidden even if a
  // revive would be possible. In a challenge the skip check fails, so the revive check decides.
  if (CanOfferSkipLevel()) {
    SetShown(m_reviveButton, false);
    SetShown(m_skipLevelButton, true);
    SetSkipButtonRespondsToTimer(true);
    return;
  }
  SetShown(m_skipLevelButton, false);
  SetSkipButtonRespondsToTimer(false);
  SetShown(m_reviveButton, CanOfferRevive());
}

void GameOverUIController::SetupRestartTextFade() {
  BaseTextComponent* text = m_restartText.Get();
  auto* graphic = text ? text->GetGameObject().GetComponent<engine::ui::Graphic>() : nullptr;
  if (!graphic) return;
  if (IsChallenge()) {
    // Full opacity is set outright, as an earlier fade may have left the text partly transparent.
    graphic->SetAlpha(1.0f);
    return;
  }
  StartRoutine(FadeInRestartText());
}

engine::Routine GameOverUIController::FadeInRestartText() {
  co_await engine::WaitForSeconds{kRestartFadeDelay};
  // The text is looked up again after the wait, because it may have gone in the meantime.
  BaseTextComponent* text = m_restartText.Get();
  auto* graphic = text ? text->GetGameObject().GetComponent<engine::ui::Graphic>() : nullptr;
  if (!graphic) co_return;
  graphic->SetAlpha(0.0f);
  while (graphic->Alpha() < 1.0f) {
    co_await engine::NextFrame();
    // The step follows the frame time, so the fade lasts equally long at any frame rate: a frame
    // of a tenth of kRestartFadeDuration adds 0.1. The cap makes the alpha end at exactly 1, which
    // also ends the loop.
    graphic->SetAlpha(std::min(1.0f, graphic->Alpha() + static_cast<float>(GetGameObject().GetWorld().GetTime().DeltaTime()) / kRestartFadeDuration));
  }
}

void GameOverUIController::HandleRestartGameButtonTapped() {
  // Stored before the restart is passed on, so that it names the game just ended whatever the
  // restart then sets.
  GameFlowManager::SetPreviousGameType(GameFlowManager::CurrentGameType());
  PlayerDeathFlow::HandleRestartButtonPressed();
}

void GameOverUIController::HandleReviveButtonPressed() { PlayerDeathFlow::HandleReviveButtonPressed(); }

void GameOverUIController::HandleSkipLevelButtonPressed() {
  // The callback holds its own copy of the button reference and not the screen, so it does not
  // depend on the screen still existing when the flow calls it. If the button is gone it does
  // nothing. The cooldown button is preferred and the bare timer is the fallback, so just one of
  // them is started.
  LevelEndFlow::HandleSkipLevelButtonPressed([button = m_skipLevelButton] {
    engine::GameObject* object = button.Get();
    if (!object) return;
    if (auto* cooldown = object->GetComponent<ICooldownButton>())
      cooldown->StartCooldown();
    else if (auto* timer = object->GetComponent<ICooldownTimer>())
      timer->StartCooldown();
  });
}

void GameOverUIController::HandleShareButtonPressed() { ShareFlow::HandleShareBestScore(); }

void GameOverUIController::HandleRVPointsButtonPressed() { PlayerDeathFlow::HandleRVPointsButtonPressed(); }


}  // namespace yolkrise
