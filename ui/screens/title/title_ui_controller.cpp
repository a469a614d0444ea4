/*
 * Runs the title screen: wires its buttons, decides from the current game type and the player's
 * progress what is on show, and passes taps on to the game flow, the popups and the settings.
 * Awake binds the clicks, OnEnable draws the screen, and FirstFrame finishes what has to wait a
 * frame. Most of the drawing goes through RefreshTitleScreen, which reads the game state afresh at
 * each call instead of remembering the last one. SetupStartControls has to follow it, because it
 * hides a level text the refresh may have shown. The music, effects and vibration switches are
 * copied from the save in Update, so a tap must reach the save to last.
 */
#include "ui/screens/title/title_ui_controller.hpp"

#include "core/facades/cooldown_timer.hpp"
#include "core/facades/iap_country_utility.hpp"
#include "core/facades/interior_utility.hpp"
#include "core/facades/popup_service.hpp"
#include "core/facades/skin_unlock_notifier.hpp"
#include "core/facades/title_banners.hpp"
#include "core/logging/log_utility.hpp"
#include "core/persistence/save_file_accessor.hpp"
#include "core/save/settings_data.hpp"
#include "core/settings/settings_store_utility.hpp"
#include "engine/platform/url_opener.hpp"
#include "engine/ui/rect_transform.hpp"
#include "gameplay/facades/daily_challenge_utility.hpp"
#include "gameplay/facades/live_event_service.hpp"
#include "gameplay/facades/mini_game_service.hpp"
#include "gameplay/flow/game_flow_manager.hpp"
#include "gameplay/flow/game_mode_launcher.hpp"
#include "gameplay/levels/current_level_utility.hpp"
#include "gameplay/levels/level_progression_service.hpp"
#include "gameplay/mini_games/minigame_tutorial_helper.hpp"
#include "gameplay/tutorial/basics_tutorial_manager.hpp"
#include "ui/popups/about_us_popup_controller.hpp"
#include "ui/popups/customer_support_launcher.hpp"
#include "ui/popups/name_change_popup_utility.hpp"
#include "ui/popups/settings_popup_controller.hpp"
#include "ui/screens/screen_elements.hpp"
#include "ui/screens/screen_tuning.hpp"
#include "ui/settings_toggle_utility.hpp"

namespace yolkrise {

namespace {

using vantrel::SettingsStoreUtility;
using SkinNoticeHandler = vantrel::runtime::Event<>::Handler;
using LiveEventStartedObserver = vantrel::observing::Observer<LiveEventStartedEvent>;

// Without a tutorial manager the answer is false, and the title is laid out as for a player past
// the tutorial.
bool WillTutorialShow() {
  const BasicsTutorialManager* tutorial = BasicsTutorialManager::Manager();
  return tutorial && tutorial->WillTutorialShow();
}

// Unset counts as classic too, so a title shown before any mode is chosen gets the level texts and
// can offer the play-level button.
bool IsClassic(GameType type) { return type == GameType::Unset || type == GameType::Normal; }

// Passing one point for both anchors pins the rect to that point of its parent, so the position is
// an offset from it. An empty ref, or an object without a RectTransform, is left alone.
void Place(const engine::Ref<engine::GameObject>& object, engine::Vec2 anchor, engine::Vec2 position) {
  engine::GameObject* o = object.Get();
  if (auto* rect = o ? o->GetComponent<engine::ui::RectTransform>() : nullptr) {
    rect->SetAnchors(anchor, anchor);
    rect->SetAnchoredPosition(position);
  }
}

// Compares before setting because SyncSoundSwitches calls this for three images on every Update;
// an unchanged switch costs a comparison and no sprite assignment.
void ShowSwitchLook(const engine::Ref<engine::ui::Image>& image, bool on, const engine::Sprite& onLook, const engine::Sprite& offLook) {
  engine::ui::Image* i = image.Get();
  const engine::Sprite& look = on ? onLook : offLook;
  if (i && !(i->GetSprite() == look)) i->SetSprite(look);
}

// Lets helpers that take an object work from a component ref. A missing component gives an empty
// ref, not a null dereference.
template <class C>
engine::Ref<engine::GameObject> ObjectOf(const engine::Ref<C>& component) {
  C* c = component.Get();
  return c ? engine::Ref<engine::GameObject>(c->GetGameObject()) : engine::Ref<engine::GameObject>();
}

}  // namespace

void TitleUIController::Awake() {
  // The + 1 turns levels finished into the level about to be played. With a minimum of 5, four
  // finished levels are enough, since 4 + 1 >= 5; three are not. Once all levels are finished
  // there is no progress left to show.
  const bool progressionDue = LevelProgressionService::TotalLevelsFinished() + 1 >= ScreenTuning().LevelProgressionBarMinLevel &&
                              !LevelProgressionService::AllLevelsFinished();
  // This sets the level text and the progression component, while the next line can hide the
  // object m_levelProgressionObject refers to. That second step can hide but not show, so a bar
  // that is not due goes away whatever the toggle decided.
  ToggleLevelProgressionUI(ScreenFeatures().LevelProgressionUI && ShouldShowMainButtons());
  if (!progressionDue || !m_showLevelProgressUI) SetShown(m_levelProgressionObject, false);
  // Added here and removed in OnDestroy, not in OnEnable and OnDisable, so a cooldown that ends
  // while the title is disabled is still heard.
  if (ICooldownTimer* cooldown = CoinCooldown()) cooldown->CooldownFinished().Add(CoinCooldownFinishedHandler());
  BindButtons();
  // The banners' contents read the events, which the title may not: their layer builds them.
  TitleBanners::Build(m_liveEventBanner.Get(), m_dailyChallengeBanner.Get());
}

// Both start buttons share one handler, so it makes no difference to the run which of them
// SetupStartControls has shown. The three switches are held as images, so their click targets come
// from ObjectOf. The lambdas capture this and must not be called after the controller is gone.
void TitleUIController::BindButtons() {
  OnClick(m_tapToStartButton, [this] { HandleStartGameButtonTapped(); });
  OnClick(m_playLevelButton, [this] { HandleStartGameButtonTapped(); });
  OnClick(m_settingsButton, [this] { HandleSettingsButtonTapped(); });
  OnClick(m_skinButton, [this] { HandlePlayerSkinButtonTapped(); });
  OnClick(m_leaderboardButton, [this] { HandleLeaderboardButtonTapped(); });
  OnClick(m_moreGamesButton, [this] { HandleMoreGamesButtonTapped(); });
  OnClick(m_emailButton, [this] { HandleEMailButtonTapped(); });
  OnClick(m_aboutUsButton, [this] { HandleAboutUsButtonTapped(); });
  OnClick(m_nameChangeButton, [this] { HandleNameChangeButtonTapped(); });
  OnClick(m_dailyChallengeButton, [this] { HandleDailyChallengeButtonTapped(); });
  OnClick(m_communityButton, [this] { HandleCommunityButtonTapped(); });
  OnClick(m_decorateButton, [this] { HandleDecorateButtonTapped(); });
  OnClick(m_upgradeButton, [this] { HandleUpgradeButtonTapped(); });
  OnClick(m_coinGeneratorButton, [this] { HandleCoinGenerationButtonTapped(); });
  OnClick(ObjectOf(m_musicImage), [this] { HandleMusicButtonTapped(); });
  OnClick(ObjectOf(m_sfxImage), [this] { HandleSFXButtonTapped(); });
  OnClick(ObjectOf(m_vibrationImage), [this] { HandleVibrationButtonTapped(); });
}

void TitleUIController::Start() { StartRoutine(FirstFrame()); }

// The challenge area and the skin icon are set up twice, on either side of a one-frame wait, so
// the second pass picks up state that changed during the first frame.
engine::Routine TitleUIController::FirstFrame() {
  ApplyLegacyLayout();
  // One method answers both notices, as it works out the icon anew and need not know which skin
  // was unlocked. OnDestroy takes both handlers off again.
  SkinUnlockNotifier::ChangePlayerNameSkinUnlocked().Add(SkinNoticeHandler::Bind<&TitleUIController::SetupNewSkinNotificationIcon>(this));
  SkinUnlockNotifier::PurchaseNoAdsSkinUnlocked().Add(SkinNoticeHandler::Bind<&TitleUIController::SetupNewSkinNotificationIcon>(this));
  SetupDailyChallengeArea();
  SetupNewSkinNotificationIcon();
  co_await engine::NextFrame();
  SetupDailyChallengeArea();
  SetupNewSkinNotificationIcon();
  // Only the configured part is decoded; the device name is appended afterwards as it stands. A
  // setting that ends in "platform%3D" becomes "platform=" and then "platform=android".
  m_moreGamesLink = engine::UrlOpener::PercentDecode(ScreenTuning().MoreGamesURL) + kMoreGamesDevice;
  // Set after the wait, so a resume call that arrives earlier starts no AfterResume; this routine
  // has just done the same setup.
  m_started = true;
  // A missing progression object does not block the display. One that exists but is inactive does,
  // which is the case when Awake has hidden it.
  const engine::GameObject* progression = m_levelProgressionObject.Get();
  if (LevelProgressionUIController* display = m_levelProgressionUI.Get(); display && (!progression || progression->ActiveInHierarchy()))
    display->SetupForTitleScreen();
}

// The order matters at the end: RefreshTitleScreen may show the level text through
// SetupLevelTexts, and SetupStartControls hides it again when the play-level button is up.
// Swapped, both would show the level.
void TitleUIController::OnEnable() {
  LiveEventStartedEvent::AddObserver(LiveEventStartedObserver::Bind<&TitleUIController::HandleLiveEventStarted>(this));
  SyncSoundSwitches();
  RefreshTitleScreen();
  StartCoinGeneratorShake();
  SetupStartControls(GameFlowManager::CurrentGameType());
}

// Undoes what runs only while the title is enabled: the shake, the two stored routines and the
// live-event observer. The cooldown and skin handlers stay on until OnDestroy.
void TitleUIController::OnDisable() {
  KillCoinGeneratorShake();
  HideCoinGenerationTimer();
  m_areaSetUp = false;
  StopRoutine(m_coinTimerRoutine);
  StopRoutine(m_challengeRoutine);
  LiveEventStartedEvent::RemoveObserver(LiveEventStartedObserver::Bind<&TitleUIController::HandleLiveEventStarted>(this));
}

// The handlers are built again from the same method and the same this, which is what lets Remove
// match the ones added earlier. Changing a bound method in one place means changing it in the
// other.
void TitleUIController::OnDestroy() {
  if (ICooldownTimer* cooldown = CoinCooldown()) cooldown->CooldownFinished().Remove(CoinCooldownFinishedHandler());
  SkinUnlockNotifier::ChangePlayerNameSkinUnlocked().Remove(SkinNoticeHandler::Bind<&TitleUIController::SetupNewSkinNotificationIcon>(this));
  SkinUnlockNotifier::PurchaseNoAdsSkinUnlocked().Remove(SkinNoticeHandler::Bind<&TitleUIController::SetupNewSkinNotificationIcon>(this));
}

// Called for both pausing and resuming; only the resume does anything, and only once FirstFrame
// has got past its wait.
void TitleUIController::OnApplicationPause(bool paused) {
  if (!paused && m_started) StartRoutine(AfterResume());
}

engine::Routine TitleUIController::AfterResume() {
  co_await engine::NextFrame();
  SetupDailyChallengeArea();
  SetupNewSkinNotificationIcon();
}

// The switches are synced before the early return, so they follow the save in every mode. The rest
// rewrites the egg count each frame while the mini-game tutorial is unfinished. With 3 of 10 eggs
// the text gets the arguments 3 and 10.
void TitleUIController::Update() {
  SyncSoundSwitches();
  if (GameFlowManager::CurrentGameType() != GameType::MiniGame || MinigameTutorialHelper::DidUserCompleteMinigameTutorial()) return;
  if (const MinigameTutorialHelper* tutorial = MinigameTutorialHelper::Instance())
    LocaliseText(m_miniGameStartText, "minigame.tutorial_start",
                 {std::int64_t{tutorial->CurrentEggCount()}, std::int64_t{tutorial->RequiredEggCount()}});
}

void TitleUIController::SetInteractable(bool interactable) {
  if (engine::ui::CanvasGroup* group = m_canvasGroup.Get()) group->SetInteractable(interactable);
}

// With no canvas group there is nothing that could block input, so the title counts as
// interactable, and SetInteractable has no effect.
bool TitleUIController::IsInteractable() const {
  const engine::ui::CanvasGroup* group = m_canvasGroup.Get();
  return !group || group->Interactable();
}

// Shows or hides m_mainUI and tells the progression display whether a game is running. Hiding
// skips the refresh, so the texts and buttons keep their last state until the title is shown
// again.
void TitleUIController::SetActive(bool active) {
  SetShown(m_mainUI, active);
  const bool inGame = GameStateUtility::State == GameState::InGame;
  vantrel::runtime::LogUtility::Verbose("ANIMATE -=-=-=-=-> {0}", inGame ? "True" : "False");
  if (LevelProgressionUIController* display = m_levelProgressionUI.Get()) display->SetActive(active, inGame);
  if (active) RefreshTitleScreen();
}

void TitleUIController::ToggleTapToStartUI(bool shown) {
  SetShown(m_tapToStartButton, shown);
  SetShown(m_tapToStartText, shown);
}

void TitleUIController::TogglePlayLevelButton(bool shown) { SetShown(m_playLevelButton, shown); }

void TitleUIController::ToggleLevelProgressionUI(bool shown) {
  SetShown(m_levelText, shown);
  SetShown(m_levelProgressionUI, shown);
}

// The listed modes hide the menu outright. Any other type, Unset included, shows it unless the
// player has revived in the current game.
bool TitleUIController::ShouldShowMainButtons() const {
  switch (GameFlowManager::CurrentGameType()) {
    case GameType::DailyChallenge:
    case GameType::LiveEventChallenge:
    case GameType::MiniGame:
    case GameType::Interior: return false;
    default: return !GameFlowManager::DidReviveInCurrentGame();
  }
}

bool TitleUIController::ShouldShowRemoveAdsButton() const {
  // Nothing is for sale until a purchase layer is there, nor where purchases are off.
  return IAPCountryUtility::IsInstalled() && !IAPCountryUtility::IsCurrentCountryDisabledForIAP() &&
         !SaveFileAccessor::DidPurchaseRemoveAds();
}

// The save's own toggle and the feature switch must both be on. Unreadable settings count as off.
bool TitleUIController::ShouldShowCommunityButton() const {
  const SettingsData* settings = SaveFileAccessor::SettingsData();
  return settings && settings->CommunityPageToggled && ScreenFeatures().CommunityPageEnabled;
}

bool TitleUIController::IsInteriorRoomsUnlocked() const {
  return LevelProgressionService::TotalLevelsFinished() >= ScreenTuning().InteriorRoomsLevelCompleteRequirement;
}

// The logo, level texts, house and coins are set up before the tutorial check, so they are right
// in both cases. A title with the tutorial ahead then hides the menu and returns, which also keeps
// the popups and the challenge timer from starting over it.
void TitleUIController::RefreshTitleScreen() {
  const GameType type = GameFlowManager::CurrentGameType();
  SetupTitleLogo(type);
  SetupLevelTexts(type);
  SetupUpgradeButton(type);
  SetupCoinGeneratorSprite(type);
  PlaceCoinGeneratorButton();
  // The counter follows the wallet whenever the title shows, the tutorial's title too: coins
  // picked up in a first game the player lost are on it before the tutorial is done.
  SetupCoinsText();
  if (WillTutorialShow()) {
    SetShown(m_buttonsGroup, false);
    SetShown(m_settingsButton, false);
    return;
  }
  const bool mainButtons = ShouldShowMainButtons();
  SetShown(m_buttonsGroup, mainButtons);
  SetShown(m_settingsButton, mainButtons);
  SetupMiniGameTexts();
  SetShown(m_communityButton, ShouldShowCommunityButton());
  SetShown(m_removeAdsButton, ShouldShowRemoveAdsButton());
  RefreshDailyChallengeArea();
  // The opt-in is asked for before the live event. Each method checks its own conditions and
  // remembers a showing, so calling them on every refresh does not repeat a popup.
  TryShowInteriorRoomsOptInPopup();
  TryShowLiveEventBuddyRescuePopup();
  SetupNewSkinNotificationIcon();
  StartChallengeTimerRoutine();
  SetupDecorateButton();
}

// Starts from the classic pair of keys and replaces it for challenge and mini-game types, so any
// type without lines of its own falls back to the classic ones. Interior has no logo: its three
// elements are hidden and the keys go unused.
void TitleUIController::SetupTitleLogo(GameType type) {
  const std::string* first = &m_classicFirstKey;
  const std::string* second = &m_classicSecondKey;
  const bool challenge = IsChallengeGame(type);
  if (challenge) {
    first = &m_challengeFirstKey;
    second = &m_challengeSecondKey;
  } else if (type == GameType::MiniGame) {
    first = &m_miniGameFirstKey;
    second = &m_miniGameSecondKey;
  }
  const bool interior = type == GameType::Interior;
  SetShown(m_titleImage, !interior);
  SetShown(m_logoFirstLine, !interior);
  SetShown(m_logoSecondLine, !interior);
  if (interior) return;
  LocaliseText(m_logoFirstLine, *first);
  LocaliseText(m_logoSecondLine, *second);
}

void TitleUIController::SetupLevelTexts(GameType type) {
  if (!IsClassic(type)) {
    SetShown(m_levelText, false);
    return;
  }
  SetShown(m_levelText, ScreenFeatures().LevelProgressionUI);
  // Both texts take the same number, and they are filled even when hidden, so the play-level
  // button already has its label when SetupStartControls shows it.
  const std::int64_t level = CurrentLevelUtility::CurrentLevelForUI();
  LocaliseText(m_levelText, "ui.title_level", {level});
  LocaliseText(m_playLevelButtonText, "gameplay.start_button", {level});
}

// Outside Interior exactly one of the two start controls is on. A classic run with no finished
// level gets the tap anywhere; from one finished level on it gets the button. A revive in the
// current game brings the tap back.
void TitleUIController::SetupStartControls(GameType type) {
  if (type == GameType::Interior) {
    TogglePlayLevelButton(false);
    ToggleTapToStartUI(false);
    return;
  }
  const bool playButton = IsClassic(type) && !GameFlowManager::DidReviveInCurrentGame() && LevelProgressionService::TotalLevelsFinished() >= 1;
  TogglePlayLevelButton(playButton);
  ToggleTapToStartUI(!playButton);
  // The button's label already carries the level number. This can hide the text but not show it,
  // which is left to SetupLevelTexts.
  if (playButton) SetShown(m_levelText, false);
}

// The start text is shown only until the tutorial is complete; Update fills in its egg counts over
// the same period.
void TitleUIController::SetupMiniGameTexts() {
  const bool miniGame = GameFlowManager::CurrentGameType() == GameType::MiniGame;
  SetShown(m_miniGameText, miniGame);
  if (!miniGame) return;
  const bool tutorialDone = MinigameTutorialHelper::DidUserCompleteMinigameTutorial();
  LocaliseText(m_miniGameText, tutorialDone ? m_miniGameNormalKey : m_miniGameTutorialKey);
  SetShown(m_miniGameStartText, !tutorialDone);
}

void TitleUIController::SetupDecorateButton() {
  SetShown(m_decorateButton, IsInteriorRoomsUnlocked());
  // The icon stays until kDidPressDecorateKey is stored, which happens after the first tap that
  // manages to load the rooms.
  SetShown(m_decorateNotificationIcon, !SettingsStoreUtility::GetBool(kDidPressDecorateKey, false));
}

// Runs once, from FirstFrame, and overrides the positions set in the scene when the new
// daily-challenge layout is off. Anchors are fractions of the parent: 0.5 and 0.5 is its centre.
void TitleUIController::ApplyLegacyLayout() {
  if (ScreenFeatures().NewDailyChallengeUI) return;
  Place(ObjectOf(m_tapToStartText), {0.5f, 0.5f}, {0.0f, 235.0f});
  Place(m_playLevelButton, {0.5f, 0.5f}, {0.0f, 200.0f});
  Place(ObjectOf(m_levelText), {0.5f, 0.0f}, {0.0f, 190.0f});
  // The first child is moved, not the progression object itself. The empty check has to come
  // first, as front() on an empty list is undefined.
  if (engine::GameObject* progression = m_levelProgressionObject.Get())
    if (!progression->GetTransform().Children().empty())
      Place(engine::Ref<engine::GameObject>(progression->GetTransform().Children().front()->GetGameObject()), {0.5f, 0.0f}, {0.0f, 30.0f});
}

void TitleUIController::TryShowInteriorRoomsOptInPopup() {
  if (!IsInteriorRoomsUnlocked() || GameFlowManager::CurrentGameType() == GameType::MiniGame ||
      SettingsStoreUtility::GetBool(kDidShowInteriorOptInKey, false))
    return;
  // The skin unlock step waits while the opt-in is up: a popup that did not show must not
  // hold the post-game chain, nor count as seen.
  if (!PopupService::ShowPopupWithName("InteriorRoomsOptIn")) return;
  InteriorUtility::SetOptInPopupShowing(true);
  SettingsStoreUtility::SetBool(kDidShowInteriorOptInKey, true);
}

// Every condition must hold for the popup to open by itself. A tap on the challenge button does
// not ask this method and goes by ShouldShowLiveEvent alone.
bool TitleUIController::CanShowLiveEventBuddyRescuePopup() const {
  return LevelProgressionService::CurrentClassicLevel() >= ScreenTuning().LiveOpsLevel && !WillTutorialShow() &&
         !LiveEventService::UnlockedAllRewards() && LiveEventService::IsActive() && LiveEventService::IsAccessible() &&
         LiveEventService::AssetsReady() && !MiniGameService::IsNextLevelMinigame() && !GameFlowManager::DidReviveInCurrentGame();
}

// The event counts as displayed only if the popup really opened, so a failed attempt is tried
// again at the next refresh.
void TitleUIController::TryShowLiveEventBuddyRescuePopup() {
  if (LiveEventService::DidDisplayEventChallengePopup() || !CanShowLiveEventBuddyRescuePopup()) return;
  if (PopupService::ShowPopupWithName("LiveEventBuddyRescue")) LiveEventService::SetDidDisplayEventChallengePopup(true);
}

void TitleUIController::HandleStartGameButtonTapped() { GameFlowManager::HandleStartButtonPressed(true); }

void TitleUIController::HandleSettingsButtonTapped() {
  // Shown again, the popup refills its switches only after its delay: the title has them
  // refilled at once, so they never show what the quick switches have changed since.
  auto* settings = PopupService::ShowPopupWithName<SettingsPopupController>(SettingsPopupController::kPopupName);
  // While the toggles are not initialised there is nothing to refill, and the popup's own first
  // fill reads the current settings.
  if (settings && settings->DidInitializedToggles()) settings->UpdatePopupToggles();
}

// Flips the member through the reference, redraws, then passes the new value on. With music on, a
// tap sets m_music to false, shows m_musicOff and calls ToggleMusic(false, true).
// SyncSoundSwitches reads the save again on the next Update, so a value that was not stored would
// flip back.
void TitleUIController::FlipSound(bool& flag, const engine::Ref<engine::ui::Image>& image, const engine::Sprite& on,
                                  const engine::Sprite& off, void (*toggle)(bool, bool)) {
  flag = !flag;
  ShowSwitchLook(image, flag, on, off);
  toggle(flag, true);
}

void TitleUIController::SyncSoundSwitches() {
  // The switches start from what the player chose before, not from "on": a switch that read
  // on over a silenced game would take a tap to do nothing. The settings popup may change
  // them while the title is up, so they follow the save every frame.
  if (const SettingsData* settings = SaveFileAccessor::SettingsData()) {
    m_music = settings->MusicEnabled;
    m_sfx = settings->SFXEnabled;
    m_vibration = settings->VibrationEnabled;
  }
  // When the settings cannot be read, the flags keep their last values, which are on at the start,
  // and the images are still drawn from them.
  ShowSwitchLook(m_musicImage, m_music, m_musicOn, m_musicOff);
  ShowSwitchLook(m_sfxImage, m_sfx, m_sfxOn, m_sfxOff);
  ShowSwitchLook(m_vibrationImage, m_vibration, m_vibrationOn, m_vibrationOff);
}

void TitleUIController::HandleMusicButtonTapped() { FlipSound(m_music, m_musicImage, m_musicOn, m_musicOff, &SettingsToggleUtility::ToggleMusic); }
void TitleUIController::HandleSFXButtonTapped() { FlipSound(m_sfx, m_sfxImage, m_sfxOn, m_sfxOff, &SettingsToggleUtility::ToggleSFX); }
void TitleUIController::HandleVibrationButtonTapped() {
  FlipSound(m_vibration, m_vibrationImage, m_vibrationOn, m_vibrationOff, &SettingsToggleUtility::ToggleVibration);
}

void TitleUIController::HandleEMailButtonTapped() { CustomerSupportLauncher::ShowEmail(); }
void TitleUIController::HandleAboutUsButtonTapped() { PopupService::ShowPopupWithName(AboutUsPopupController::kPopupName); }
void TitleUIController::HandleNameChangeButtonTapped() { NameChangePopupUtility::ShowNameChangePopup(); }

void TitleUIController::HandleMoreGamesButtonTapped() {
  // The link comes from the remote configuration: the opener takes https addresses only.
  if (!engine::UrlOpener::Open(m_moreGamesLink))
    vantrel::runtime::LogUtility::Warning("Title: the more-games link \"{0}\" is not one to open.", m_moreGamesLink);
}

// Taps are ignored while the tutorial is showing, so the skin screen cannot open in the middle of
// it.
void TitleUIController::HandlePlayerSkinButtonTapped() {
  if (!BasicsTutorialManager::IsShowingTutorial()) GameModeLauncher::HandleSkinButtonPressed();
}

void TitleUIController::HandleLeaderboardButtonTapped() { GameModeLauncher::HandleLeaderboardButtonTapped(); }

// One button serves the live event and the daily challenge, and the choice is made at the tap. If
// the event's popup does not open, the daily challenge is not opened in its place.
void TitleUIController::HandleDailyChallengeButtonTapped() {
  if (ShouldShowLiveEvent()) {
    if (PopupService::ShowPopupWithName("LiveEventBuddyRescue")) LiveEventService::SetDidDisplayEventChallengePopup(true);
    return;
  }
  if (PopupService::ShowPopupWithName("DailyChallenge")) DailyChallengeUtility::HandleDailyChallengePopupDidDisplay(true);
}

void TitleUIController::HandleCommunityButtonTapped() { PopupService::ShowPopupWithName("CommunityPage"); }

// Updates this one button right after the setting changes, without a whole refresh and the popups
// that it may open.
void TitleUIController::HandleCommunityPageToggle() { SetShown(m_communityButton, ShouldShowCommunityButton()); }

// The press is recorded only if the load was accepted, so a failed one leaves the notification
// icon up.
void TitleUIController::HandleDecorateButtonTapped() {
  if (GameFlowManager::LoadInteriorRoomsScene()) SettingsStoreUtility::SetBool(kDidPressDecorateKey, true);
}

// The play-level button is asked first; the tap control is the answer when that button is not
// shown.
engine::GameObject* TitleUIController::MainControl() const {
  if (engine::GameObject* play = ShownControl(m_playLevelButton.Get())) return play;
  return ShownControl(m_tapToStartButton.Get());
}

}  // namespace yolkrise
