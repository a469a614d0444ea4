/*
 * Declares the title component: what the game flow may call, the button handlers, and the
 * references the scene fills in. Fields maps each stored name to a member, and the methods work on
 * those members, reaching scene objects through refs that may be empty. Three kinds of state live
 * beside them: copies of the sound settings, flags for what has been set up, and handles for
 * running routines and the shake. Whatever is subscribed or started in one lifecycle method has
 * its counterpart in the opposite one, so additions should keep to those pairs.
 */
#pragma once

#include "core/runtime/event.hpp"
#include <cstdint>
#include <string>

#include "engine/object/game_object.hpp"
#include "engine/object/ref.hpp"
#include "engine/render/sprite.hpp"
#include "engine/routine/routine.hpp"
#include "engine/tween/tween_handle.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "gameplay/facades/live_event_started_event.hpp"
#include "gameplay/game_state/game_type.hpp"
#include "gameplay/screens/title_screen_view.hpp"
#include "ui/components/base_text_component.hpp"
#include "ui/screens/main_control.hpp"
#include "ui/screens/level_progression/level_progression_ui_controller.hpp"

namespace yolkrise {

// A forward declaration is enough because this header uses the type only through a pointer; code
// that calls it needs the full header.
class ICooldownTimer;

/// The home screen of the game scene, over the level behind it: the mode's logo lines, the
/// run start (the play-level button, or a tap anywhere), the menu buttons, the coin count with
/// its count-up, the daily-challenge or live-event area kept current once a second, the
/// house's coin generator and its upgrade.
///
/// The coins a generator tap collects are credited and saved at once, before the cooldown
/// starts; the routine that follows only counts the display up and flies the coins, so
/// switching the title off mid-way loses none. One once-a-second routine runs at a time.
///
/// The quick switches (music, sound effects, vibration) show and flip what the save's settings
/// hold, so they agree with the settings popup.
class TitleUIController final : public TitleScreenView, public IMainControlScreen {
  ENGINE_COMPONENT("TitleUIController")
 public:
  /// The play-level button, else the tap anywhere.
  engine::GameObject* MainControl() const override;
  // This and the next are keys in the settings store. Changing either string makes players count
  // as not having pressed the button, or not having seen the opt-in, so the icon or popup would
  // come back.
  static constexpr const char* kDidPressDecorateKey = "DidPressDecorate";
  static constexpr const char* kDidShowInteriorOptInKey = "DidShowInteriorOptIn";
  // Appended to the decoded more-games address, so the address in the configuration has to end
  // where this word belongs.
  static constexpr const char* kMoreGamesDevice = "android";
  static constexpr float kCoinCollectStep = 0.1f;
  static constexpr float kCountUpSeconds = 1.0f;
  static constexpr float kShakeDegrees = 15.0f;
  /// A longer shake than this is cut to it: its vibrato (ten a second) must stay countable.
  static constexpr float kLongestShake = 60.0f;

  // The game flow's calls.
  void SetInteractable(bool interactable) override;
  // Not part of the base view's interface, unlike SetInteractable above it.
  bool IsInteractable() const;
  void ToggleTapToStartUI(bool shown) override;
  void AddCoinsWithAnimation(int amount, float delaySeconds) override;
  void SetCoins(int coins) override;
  void HandleHouseSkinLoadingFinished(bool success) override;
  void SetupDailyChallengeNotificationIcon() override;

  // Also refreshes the title when active is true, so showing it can open popups and start the
  // challenge timer.
  void SetActive(bool active);
  void TogglePlayLevelButton(bool shown);
  void ToggleLevelProgressionUI(bool shown);
  void HideHouseButtons();
  void HandleHouseProgressionUpgradeSucceeded();
  void HandleCommunityPageToggle();

  // The buttons.
  void HandleStartGameButtonTapped();
  void HandleSettingsButtonTapped();
  void HandleMusicButtonTapped();
  void HandleSFXButtonTapped();
  void HandleVibrationButtonTapped();
  void HandleEMailButtonTapped();
  void HandleAboutUsButtonTapped();
  void HandleNameChangeButtonTapped();
  void HandleMoreGamesButtonTapped();
  void HandlePlayerSkinButtonTapped();
  void HandleLeaderboardButtonTapped();
  void HandleDailyChallengeButtonTapped();
  void HandleCommunityButtonTapped();
  void HandleDecorateButtonTapped();
  void HandleUpgradeButtonTapped();
  void HandleCoinGenerationButtonTapped();

  /// The link of the more-games button.
  const std::string& MoreGamesLink() const { return m_moreGamesLink; }
  bool IsChallengeRoutineRunning() const;
  int ChallengeRoutineStarts() const { return m_challengeRoutineStarts; }
  bool HasCoinGeneratorShake() const { return m_shake.IsActive(); }

  // A visitor is called with a name and a member for each stored field. It is a friend so that it
  // can reach the private members. The quoted names are the contract with the stored data: a
  // member can be renamed freely, while a changed string no longer matches what was saved under
  // the old one.
  template <class V>
  friend void Fields(V& v, TitleUIController& c) {
    // The cast picks the base class's overload, so inherited fields are visited first. Without it
    // the call would resolve to this same function and recurse without end.
    Fields(v, static_cast<BaseUIController&>(c));
    v("_MainUI", c.m_mainUI);
    v("_CanvasGroup", c.m_canvasGroup);
    v("_ButtonsGroup", c.m_buttonsGroup);
    v("_SettingsButton", c.m_settingsButton);
    // Each of the three switches is an image with its on and off sprites. The image is also the
    // click target, so its object has to be able to receive clicks.
    v("_MusicImage", c.m_musicImage);
    v("_MusicOnSprite", c.m_musicOn);
    v("_MusicOffSprite", c.m_musicOff);
    v("_SFXImage", c.m_sfxImage);
    v("_SFXOnSprite", c.m_sfxOn);
    v("_SFXOffSprite", c.m_sfxOff);
    v("_VibrationImage", c.m_vibrationImage);
    v("_VibrationOnSprite", c.m_vibrationOn);
    v("_VibrationOffSprite", c.m_vibrationOff);
    v("_RemoveAdsButton", c.m_removeAdsButton);
    v("_CommunityButton", c.m_communityButton);
    v("_DecorateButton", c.m_decorateButton);
    v("_DecorateNotificationIcon", c.m_decorateNotificationIcon);
    v("_NewSkinNotificationIcon", c.m_newSkinNotificationIcon);
    v("_SkinButton", c.m_skinButton);
    v("_LeaderboardButton", c.m_leaderboardButton);
    v("_MoreGamesButton", c.m_moreGamesButton);
    v("_EMailButton", c.m_emailButton);
    v("_AboutUsButton", c.m_aboutUsButton);
    v("_NameChangeButton", c.m_nameChangeButton);
    v("_TapToStartText", c.m_tapToStartText);
    v("_TapToStartButton", c.m_tapToStartButton);
    v("_PlayLevelButton", c.m_playLevelButton);
    v("_PlayLevelButtonText", c.m_playLevelButtonText);
    v("_LevelText", c.m_levelText);
    v("_LevelProgressionUI", c.m_levelProgressionUI);
    v("_LevelProgressionObject", c.m_levelProgressionObject);
    // A plain value, not a reference: the member starts as true, and stays so if the visitor
    // leaves it alone.
    v("_ShowLevelProgressUI", c.m_showLevelProgressUI);
    v("_TitleImage", c.m_titleImage);
    // The stored name and the member are not worded alike here: "_TitleLogoFirstLine" belongs to
    // m_logoFirstLine. Search for both when tracing a reference.
    v("_TitleLogoFirstLine", c.m_logoFirstLine);
    v("_TitleLogoSecondLine", c.m_logoSecondLine);
    // These strings are localisation keys, not the text the player sees. They come in pairs, one
    // for each line of the logo.
    v("_ClassicGameFirstLineKey", c.m_classicFirstKey);
    v("_ClassicGameSecondLineKey", c.m_classicSecondKey);
    v("_ChallengeModeFirstLineKey", c.m_challengeFirstKey);
    v("_ChallengeModeSecondLineKey", c.m_challengeSecondKey);
    v("_MiniGameModeFirstLineKey", c.m_miniGameFirstKey);
    v("_MiniGameModeSecondLineKey", c.m_miniGameSecondKey);
    v("_MiniGameText", c.m_miniGameText);
    v("_MiniGameStartText", c.m_miniGameStartText);
    v("_MiniGameNormalTextKey", c.m_miniGameNormalKey);
    v("_MiniGameTutorialTextKey", c.m_miniGameTutorialKey);
    v("_DailyChallengeButton", c.m_dailyChallengeButton);
    v("_DailyChallengeButtonText", c.m_dailyChallengeButtonText);
    v("_DailyChallengeBanner", c.m_dailyChallengeBanner);
    v("_LiveEventBanner", c.m_liveEventBanner);
    v("_DailyChallengeNotificationIcon", c.m_dailyChallengeNotificationIcon);
    v("_TimerIcon", c.m_timerIcon);
    v("_TimerText", c.m_timerText);
    v("_BonusIcon", c.m_bonusIcon);
    v("_BonusText", c.m_bonusText);
    v("_CoinsText", c.m_coinsText);
    v("_CoinGeneratorButton", c.m_coinGeneratorButton);
    v("_CoinGeneratorButtonDisplay", c.m_coinGeneratorDisplay);
    v("_CoinGenerationButtonImage", c.m_coinGenerationImage);
    v("_CoinGenerationOngoingSprite", c.m_coinGenerationOngoing);
    v("_CoinGenerationReadySprite", c.m_coinGenerationReady);
    v("_CoinGenerationTimer", c.m_coinGenerationTimer);
    v("_CoinGenerationTimerText", c.m_coinGenerationTimerText);
    v("_CoinTimerFeatureAvailable", c.m_coinTimerAvailable);
    v("_CoinTimerFeatureUnavailable", c.m_coinTimerUnavailable);
    v("_CoinGenerationCooldown", c.m_coinGenerationCooldown);
    v("_UpgradeButton", c.m_upgradeButton);
    v("_UpgradeButtonImage", c.m_upgradeButtonImage);
    v("_UpgradeText", c.m_upgradeText);
    v("_UpgradePriceText", c.m_upgradePriceText);
    v("_UpgradeRequirementText", c.m_upgradeRequirementText);
    v("_UpgradeButtonEnabledSprite", c.m_upgradeEnabledSprite);
    v("_UpgradeButtonDisabledSprite", c.m_upgradeDisabledSprite);
  }

 protected:
  // Awake pairs with OnDestroy for the cooldown handler, and OnEnable with OnDisable for the
  // live-event observer and the shake. The skin handlers are added by the routine that Start
  // begins and removed in OnDestroy.
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;

 private:
  // The screen (title_ui_controller.cpp).
  void BindButtons();
  // This and AfterResume go on using this after waiting a frame, so neither may be resumed once
  // the controller is destroyed.
  engine::Routine FirstFrame();
  engine::Routine AfterResume();
  void RefreshTitleScreen();
  void SetupTitleLogo(GameType type);
  void SetupLevelTexts(GameType type);
  void SetupStartControls(GameType type);
  void SetupMiniGameTexts();
  void SetupDecorateButton();
  void ApplyLegacyLayout();
  void TryShowInteriorRoomsOptInPopup();
  void TryShowLiveEventBuddyRescuePopup();
  bool CanShowLiveEventBuddyRescuePopup() const;
  bool ShouldShowMainButtons() const;
  bool ShouldShowCommunityButton() const;
  bool ShouldShowRemoveAdsButton() const;
  bool IsInteriorRoomsUnlocked() const;
  void SyncSoundSwitches();
  // The flag is taken by reference because the member itself must change. The toggle is a plain
  // function pointer, so a static function fits, but a lambda with captures does not.
  void FlipSound(bool& flag, const engine::Ref<engine::ui::Image>& image, const engine::Sprite& on, const engine::Sprite& off,
                 void (*toggle)(bool, bool));

  // The challenge area, the coins and the house (title_coins_and_house.cpp).
  bool ShouldShowLiveEvent() const;
  void HandleLiveEventStarted(const LiveEventStartedEvent& message);
  bool ShouldShowDailyChallengeNotification() const;
  void RefreshDailyChallengeArea();
  void SetupDailyChallengeArea();
  void ToggleLiveEventBanner(bool shown);
  // Bound directly to two events without arguments, so it has to stay callable with no parameters.
  void SetupNewSkinNotificationIcon();
  void StartChallengeTimerRoutine();
  engine::Routine ChallengeTimerRoutine();
  void SetupCoinsText();
  // The arguments are passed by value, so the routine's frame keeps its own copies across waits.
  // Reference parameters could dangle once the caller has returned.
  engine::Routine AnimateCoinDisplay(std::int32_t wallet, std::int32_t amount, float delaySeconds);
  // Takes 64 bits, which can hold the sum of any wallet and amount of 32 bits each, such as
  // 2147483647 + 1, as long as the addition itself is done in 64 bits.
  void ShowCoinCount(std::int64_t count);
  // Can return null, so callers test the pointer before using it, as Awake and OnDestroy do.
  ICooldownTimer* CoinCooldown() const;
  bool IsCoinCooldownRunning() const;
  /// The generator waits while its cooldown runs, and while a server-time cooldown has no
  /// server time to count on.
  bool IsCoinGeneratorWaiting() const;
  bool CanCountCoinCooldown() const;
  void HandleCoinGenerationTimerFinished();
  // Awake adds this handler and OnDestroy removes it; building it in one place keeps the two
  // equal. It holds this, so it must be removed before the controller goes away.
  vantrel::runtime::Event<>::Handler CoinCooldownFinishedHandler() {
    return vantrel::runtime::Event<>::Handler::Bind<&TitleUIController::HandleCoinGenerationTimerFinished>(this);
  }
  void SetupCoinGeneratorSprite(GameType type);
  void PlaceCoinGeneratorButton();
  // By value for the same reason as in AnimateCoinDisplay: the start position must outlive the
  // call that passed it.
  engine::Routine CollectGeneratedCoinsRoutine(std::int32_t count, std::int32_t walletBefore, engine::Vec3 from);
  engine::Routine CoinGenerationTimerRoutine();
  void HideCoinGenerationTimer();
  void StartCoinGeneratorShake();
  void KillCoinGeneratorShake();
  void SetupUpgradeButton(GameType type);
  void SetupUpgradeTexts();
  void ToggleUpgradeRequirementText(bool showRequirement);
  void SetUpgradeButtonEnabledLook(bool enabled);

  // A ref does not promise an object: Get() can return null, so methods that call into one test
  // the result first.
  engine::Ref<engine::GameObject> m_mainUI;
  engine::Ref<engine::ui::CanvasGroup> m_canvasGroup;
  engine::Ref<engine::GameObject> m_buttonsGroup, m_settingsButton;
  engine::Ref<engine::ui::Image> m_musicImage, m_sfxImage, m_vibrationImage;
  engine::Sprite m_musicOn, m_musicOff, m_sfxOn, m_sfxOff, m_vibrationOn, m_vibrationOff;
  engine::Ref<engine::GameObject> m_removeAdsButton, m_communityButton, m_decorateButton, m_decorateNotificationIcon,
      m_newSkinNotificationIcon, m_skinButton, m_leaderboardButton, m_moreGamesButton;
  engine::Ref<engine::GameObject> m_emailButton, m_aboutUsButton, m_nameChangeButton;
  engine::Ref<BaseTextComponent> m_tapToStartText;
  engine::Ref<engine::GameObject> m_tapToStartButton, m_playLevelButton;
  engine::Ref<BaseTextComponent> m_playLevelButtonText, m_levelText;
  // This is the display component that gets the calls, while m_levelProgressionObject is the
  // object that Awake may hide and whose first child ApplyLegacyLayout moves.
  engine::Ref<LevelProgressionUIController> m_levelProgressionUI;
  engine::Ref<engine::GameObject> m_levelProgressionObject;
  // False keeps the progression object hidden. True is not enough by itself, since the level
  // condition in Awake must hold as well.
  bool m_showLevelProgressUI = true;
  engine::Ref<engine::GameObject> m_titleImage;
  engine::Ref<BaseTextComponent> m_logoFirstLine, m_logoSecondLine;
  // SetupTitleLogo picks one first and second pair by game type; the classic pair is also the
  // fallback.
  std::string m_classicFirstKey, m_classicSecondKey, m_challengeFirstKey, m_challengeSecondKey, m_miniGameFirstKey, m_miniGameSecondKey;
  engine::Ref<BaseTextComponent> m_miniGameText, m_miniGameStartText;
  // The tutorial key is used until the mini-game tutorial is completed, the normal key from then
  // on.
  std::string m_miniGameNormalKey, m_miniGameTutorialKey;
  engine::Ref<engine::GameObject> m_dailyChallengeButton;
  engine::Ref<BaseTextComponent> m_dailyChallengeButtonText;
  engine::Ref<engine::GameObject> m_dailyChallengeBanner, m_liveEventBanner, m_dailyChallengeNotificationIcon, m_timerIcon;
  engine::Ref<BaseTextComponent> m_timerText;
  engine::Ref<engine::GameObject> m_bonusIcon, m_bonusText;
  engine::Ref<BaseTextComponent> m_coinsText;
  engine::Ref<engine::GameObject> m_coinGeneratorButton, m_coinGeneratorDisplay;
  engine::Ref<engine::ui::Image> m_coinGenerationImage;
  engine::Sprite m_coinGenerationOngoing, m_coinGenerationReady;
  engine::Ref<engine::GameObject> m_coinGenerationTimer;
  engine::Ref<BaseTextComponent> m_coinGenerationTimerText;
  engine::Ref<engine::GameObject> m_coinTimerAvailable, m_coinTimerUnavailable, m_coinGenerationCooldown;
  engine::Ref<engine::GameObject> m_upgradeButton;
  engine::Ref<engine::ui::Image> m_upgradeButtonImage;
  engine::Ref<BaseTextComponent> m_upgradeText, m_upgradePriceText, m_upgradeRequirementText;
  engine::Sprite m_upgradeEnabledSprite, m_upgradeDisabledSprite;

  // On is just the starting value. SyncSoundSwitches overwrites all three from the save whenever
  // it can be read, so they are a copy and not the place to store a choice.
  bool m_music = true, m_sfx = true, m_vibration = true;
  // Turns true when FirstFrame gets past its wait, which is what lets OnApplicationPause react to
  // a resume.
  bool m_started = false;
  // Empty until FirstFrame builds it, a frame after Start.
  std::string m_moreGamesLink;
  bool m_areaSetUp = false;
  bool m_eventMode = false;
  bool m_dailyChallengeNotification = false;
  engine::SequenceHandle m_shake;
  // This handle and the next are kept so that OnDisable can stop the routines. FirstFrame and
  // AfterResume are started without one.
  engine::RoutineHandle m_challengeRoutine;
  engine::RoutineHandle m_coinTimerRoutine;
  int m_challengeRoutineStarts = 0;
  // Mutable so that a const method such as CoinCooldown is able to change it.
  mutable bool m_loggedMissingCooldown = false;
};

}  // namespace yolkrise
