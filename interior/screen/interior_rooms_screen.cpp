/*
 * Runs the rooms screen, with its coin count, progress slider, skin preview and one action button
 * that serves two purposes. RefreshActionButton decides whether that button builds furniture or
 * offers coins for a rewarded advert, and m_isCoinsRVMode carries the decision to the tap handler.
 * Coin changes, loaded adverts, a newly announced room and the cooldown's initialisation all lead
 * back to that refresh. The coin text and the slider are animated by routines, each stopped before
 * a new one of its kind starts.
 */
#include "interior/screen/interior_rooms_screen.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/config/shared_app_config.hpp"
#include "core/facades/ads_manager.hpp"
#include "core/facades/animated_coin_manager.hpp"
#include "core/facades/coin_utility.hpp"
#include "core/facades/interior_utility.hpp"
#include "core/facades/log_manager.hpp"
#include "core/facades/popup_service.hpp"
#include "core/facades/rewarded_ad_loaded_message.hpp"
#include "core/persistence/save_file_accessor.hpp"
#include "core/settings/settings_store_utility.hpp"
#include "core/skins/skin_unlock_rule.hpp"
#include "core/skins/skin_unlock_rule_service.hpp"
#include "economy/coins/coin_count_changed_event.hpp"
#include "economy/skin_icons/skin_preview_image_component.hpp"
#include "economy/timed/cooldown_button.hpp"
#include "economy/timed/cooldown_component.hpp"
#include "engine/log/log.hpp"
#include "engine/loop/world.hpp"
#include "engine/object/game_object.hpp"
#include "engine/platform/screen.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/slider.hpp"
#include "gameplay/camera/render_camera_component.hpp"
#include "gameplay/flow/game_flow_manager.hpp"
#include "interior/rewards/interior_room_reward_utility.hpp"
#include "interior/rooms/interior_graphic_ui_messages.hpp"
#include "interior/rooms/interior_room_controller.hpp"
#include "interior/scene/interior_scene_manager.hpp"
#include "ui/components/base_text_component.hpp"
#include "ui/localisation/localiser.hpp"

namespace yolkrise {

namespace {
using CoinObserver = vantrel::observing::Observer<CoinCountChangedEvent>;
using AdObserver = vantrel::observing::Observer<vantrel::ads::RewardedAdLoadedMessage>;
using RoomHandler = vantrel::runtime::Event<InteriorRoomController&>::Handler;
using CooldownHandler = vantrel::runtime::Event<>::Handler;

// A text that is not assigned is skipped, so callers need no check of their own.
void WriteScreenText(const engine::Ref<BaseTextComponent>& text, std::string value) {
  if (BaseTextComponent* component = text.Get()) component->SetText(std::move(value));
}
}  // namespace

// A missing config gives the default silently, while a configured 0 or negative amount is logged
// and replaced by it. The button label and the payout both use this method, so the player gets the
// amount that was offered.
std::int32_t InteriorRoomsScreen::RVCoinsAmount() {
  const SharedAppConfig* config = SharedAppConfig::LocalConfig();
  const std::int32_t configured = config ? config->GameConfig.InteriorRoomsCoinsRVAmmount : kDefaultRVCoins;
  if (configured > 0) return configured;
  engine::Log::Warning("Interior rooms: the advert's coins are configured at " + std::to_string(configured) + "; " +
                       std::to_string(kDefaultRVCoins) + " are given");
  return kDefaultRVCoins;
}

// Listeners are added once here and not in OnEnable, since enabling the screen again would add
// them a second time and run each tap twice.
void InteriorRoomsScreen::Awake() {
  if (engine::ui::Button* button = m_actionButton.Get()) button->OnClick().AddListener([this] { OnCoinsRVButtonTapped(); });
  if (engine::ui::Button* button = m_infoButton.Get()) button->OnClick().AddListener([this] { OnInfoButtonTapped(); });
  if (engine::ui::Button* button = m_exitButton.Get()) button->OnClick().AddListener([this] { OnExitButtonTapped(); });
}

// Everything is drawn afresh before the observers are added, because changes made while the screen
// was disabled were not heard. OnDisable must remove the same four subscriptions.
void InteriorRoomsScreen::OnEnable() {
  if (!vantrel::SettingsStoreUtility::GetBool(kDidShowTutorialKey, false)) PopupService::ShowPopupWithName(kTutorialPopup);
  SetUpCoins();
  RefreshActionButton();
  UpdateRoomProgressSlider();
  if (CooldownButton* button = m_rvButton.Get()) button->EnableTimerResponse();
  CoinCountChangedEvent::AddObserver(CoinObserver::Bind<&InteriorRoomsScreen::HandleCoinCountChanged>(this));
  vantrel::ads::RewardedAdLoadedMessage::AddObserver(AdObserver::Bind<&InteriorRoomsScreen::HandleRewardedAdLoaded>(this));
  InteriorSceneManager::RoomsUpdatedEvent().Add(RoomHandler::Bind<&InteriorRoomsScreen::HandleRoomsUpdated>(this));
  // The cooldown may become ready only after the screen is up; until then SetUpRVMode keeps the
  // button disabled, and this event brings the refresh that can enable it.
  if (CooldownComponent* cooldown = m_rvCooldown.Get())
    cooldown->CooldownComponentInitializedEvent().Add(CooldownHandler::Bind<&InteriorRoomsScreen::HandleCooldownInitialised>(this));
}

void InteriorRoomsScreen::OnDisable() {
  if (CooldownButton* button = m_rvButton.Get()) button->DisableTimerResponse();
  CoinCountChangedEvent::RemoveObserver(CoinObserver::Bind<&InteriorRoomsScreen::HandleCoinCountChanged>(this));
  vantrel::ads::RewardedAdLoadedMessage::RemoveObserver(AdObserver::Bind<&InteriorRoomsScreen::HandleRewardedAdLoaded>(this));
  InteriorSceneManager::RoomsUpdatedEvent().Remove(RoomHandler::Bind<&InteriorRoomsScreen::HandleRoomsUpdated>(this));
  if (CooldownComponent* cooldown = m_rvCooldown.Get())
    cooldown->CooldownComponentInitializedEvent().Remove(CooldownHandler::Bind<&InteriorRoomsScreen::HandleCooldownInitialised>(this));
}

InteriorRoomController* InteriorRoomsScreen::CurrentRoom() const { return m_currentRoom.Get(); }

// Until the first call there is no current room and the action button can only offer the advert.
void InteriorRoomsScreen::HandleRoomsUpdated(InteriorRoomController& room) {
  m_currentRoom = room;
  RefreshActionButton();
}

void InteriorRoomsScreen::HandleCoinCountChanged(const CoinCountChangedEvent& /*message*/) { RefreshActionButton(); }
void InteriorRoomsScreen::HandleRewardedAdLoaded(const vantrel::ads::RewardedAdLoadedMessage& /*message*/) { RefreshActionButton(); }

void InteriorRoomsScreen::HandleCooldownInitialised() {
  const CooldownComponent* cooldown = m_rvCooldown.Get();
  if (cooldown && cooldown->IsInitialized()) RefreshActionButton();
}

void InteriorRoomsScreen::SetCoins(std::int32_t coins) {
  WriteScreenText(m_coinsText, std::to_string(coins) + " <sprite=0>");
}

void InteriorRoomsScreen::SetUpCoins() { SetCoins(CoinUtility::CurrentCoinCount()); }

// Turns the action button into the advert offer. With adverts removed by purchase, or with the
// cooldown absent or not yet initialised, it only disables the button and leaves label and mode as
// the caller set them.
void InteriorRoomsScreen::SetUpRVMode() {
  engine::ui::Button* button = m_actionButton.Get();
  const CooldownComponent* cooldown = m_rvCooldown.Get();
  if (SaveFileAccessor::DidPurchaseRemoveAds() || !cooldown || !cooldown->IsInitialized()) {
    if (button) button->SetInteractable(false);
    return;
  }
  // The mode is set even when no advert is ready or the cooldown is running; the button is then
  // merely disabled, and a later refresh can enable it.
  m_isCoinsRVMode = true;
  WriteScreenText(m_actionText, "<sprite=1><sprite=0> " + std::to_string(RVCoinsAmount()));
  if (CooldownButton* rv = m_rvButton.Get()) rv->SetCooldownStateActive(true);
  if (button) button->SetInteractable(vantrel::ads::AdsManager::IsRVAvailable() && !cooldown->IsCooldownOngoing());
}

// Prefers building and falls back to the advert when the room is finished or the coins fall short.
// At a cost of 50, a player with 50 coins gets the build button and one with 49 gets the advert.
void InteriorRoomsScreen::RefreshActionButton() {
  engine::ui::Button* button = m_actionButton.Get();
  InteriorRoomController* room = m_currentRoom.Get();
  if (!room) {
    SetUpRVMode();
    // Without a room there is nothing to build, so for a player who bought the advert removal the
    // button would have no use and is hidden.
    if (button) button->GetGameObject().SetActive(!SaveFileAccessor::DidPurchaseRemoveAds());
    return;
  }
  if (button) button->GetGameObject().SetActive(true);
  // Reset before the check below because SetUpRVMode may leave early without touching the flag; a
  // value of true from an earlier refresh would otherwise survive.
  m_isCoinsRVMode = false;
  WriteScreenText(m_actionText, Localiser::Localise("interiorrooms.build_button_text") + " <sprite=0> " + std::to_string(room->FurnitureUpgradeCost()));
  if (CooldownButton* rv = m_rvButton.Get()) rv->SetCooldownStateActive(false);
  if (room->IsRoomFullyUpgraded() || CoinUtility::CurrentCoinCount() < room->FurnitureUpgradeCost()) {
    SetUpRVMode();
    return;
  }
  if (button) button->SetInteractable(true);
}

// Follows the mode chosen by the last refresh instead of comparing coins again. The advert path
// pays nothing here; the coins come through RewardInteriorRVCoins.
void InteriorRoomsScreen::OnCoinsRVButtonTapped() {
  const CooldownComponent* cooldown = m_rvCooldown.Get();
  if (m_isCoinsRVMode && cooldown && !cooldown->IsCooldownOngoing()) {
    GameFlowManager::HandleInteriorRoomsCoinRV();
    return;
  }
  if (InteriorRoomController* room = m_currentRoom.Get()) {
    room->UpgradeFurniture(false);
    LogManager::HandleInteriorRoomBuild();
  }
}

// Pays out the advert. The amount is read once so that the coins added, the coins flying and the
// count shown all agree, and the coins are added before the animation because AnimateCoinDisplay
// expects a total that already includes them.
void InteriorRoomsScreen::RewardInteriorRVCoins() {
  const std::int32_t amount = RVCoinsAmount();
  if (CooldownButton* rv = m_rvButton.Get()) rv->StartCooldown();
  GameFlowManager::AddCoins(amount);
  SaveFileAccessor::SaveChanges();
  engine::Vec3 from{};
  // The coins start from the middle of the screen's width and a fifth of its height, so (540, 384)
  // on a 1080 by 1920 screen, at depth 10. Without a camera they start from the world origin.
  if (const engine::Camera* camera = RenderCameraComponent::MainCamera())
    from = camera->ScreenToWorldPoint({static_cast<float>(engine::Screen::Width() / 2), static_cast<float>(engine::Screen::Height() / 5), 10.0f});
  // One coin flies for every two paid, rounded down: 25 for 50, and also 25 for 51. The duration
  // returned sets the length of the text count.
  const float duration = AnimatedCoinManager::AnimateMassCoinWithPosition(amount / 2, from, 0.0f);
  AnimateCoinDisplay(CoinUtility::CurrentCoinCount(), amount, duration, kRVCoinsCountDelay);
  RefreshActionButton();
}

// Call this after the coins have been added, since the current count is taken as the end of the
// animation and the amount is subtracted to find its start.
void InteriorRoomsScreen::AddCoinsWithAnimation(std::int32_t amount, float seconds, bool fromReward) {
  AnimateCoinDisplay(CoinUtility::CurrentCoinCount(), amount, seconds, fromReward ? kRVCoinsCountDelay : 0.0f);
}

void InteriorRoomsScreen::AnimateCoinDisplay(std::int32_t current, std::int32_t added, float duration, float delay) {
  // A count still running would go on writing its own numbers into the same text.
  StopRoutine(m_countRoutine);
  SetCoins(current - added);
  // On an inactive object the count is not started, so the final total is written at once.
  if (!GetGameObject().ActiveInHierarchy()) {
    SetCoins(current);
    return;
  }
  m_countRoutine = StartRoutine(CountCoins(current, added, duration, delay));
}

// The duration includes the delay, so the count itself gets what is left: 2 seconds with a delay
// of 0.5 leave 1.5. Going from 100 to 150, the text shows 100 + floor(50 * 0.5) = 125 halfway
// through. If nothing is left, the loop and its division are skipped and the total appears
// directly.
engine::Routine InteriorRoomsScreen::CountCoins(std::int32_t current, std::int32_t added, float duration, float delay) {
  co_await engine::WaitForSeconds{delay};
  const std::int32_t from = std::max(0, current - added);
  const float span = duration - delay;
  float elapsed = 0.0f;
  while (elapsed < span) {
    SetCoins(from + static_cast<std::int32_t>(std::floor(static_cast<float>(current - from) * (elapsed / span))));
    co_await engine::NextFrame();
    elapsed += static_cast<float>(GetGameObject().GetWorld().GetTime().DeltaTime());
  }
  // The loop ends before the fraction is ever shown as 1, so the exact total is written here.
  SetCoins(current);
}

// Shows how much of the current room is furnished, in steps of kSliderStep per piece: with 2 of 5
// pieces done the slider moves to 2 steps out of 5. With no current room, or a complete one, the
// slider and the info button are hidden.
void InteriorRoomsScreen::UpdateRoomProgressSlider() {
  const InteriorRoomModel* room = InteriorUtility::GetCurrentHighestUnlockedRoom();
  engine::ui::Slider* slider = m_slider.Get();
  const bool done = !room || InteriorUtility::CheckRoomIsComplete(room->RoomID);
  if (slider) slider->GetGameObject().SetActive(!done);
  if (engine::ui::Button* info = m_infoButton.Get()) info->GetGameObject().SetActive(!done);
  if (done || !slider) return;
  WriteScreenText(m_sliderText, Localiser::Localise(room->LocalizationKey));
  slider->SetMaxValue(kSliderStep * static_cast<float>(room->FurnitureModelList.size()));
  const float target = kSliderStep * static_cast<float>(InteriorUtility::CheckRoomFurnitureCompleteCount(room->RoomID));
  StopRoutine(m_sliderRoutine);
  // Starts from the value on show, cut to a whole number, so a move that was interrupted carries
  // on from about where it stopped.
  const float from = std::trunc(slider->Value());
  if (GetGameObject().ActiveInHierarchy())
    m_sliderRoutine = StartRoutine(MoveSlider(from, target));
  else
    slider->SetValue(target);
  SetUpProgressBarSkinPreview();
}

// Moves evenly over kSliderSeconds. The slider is looked up again each frame because it may be
// gone after a wait, and the last line sets the exact target, which the loop itself stops short
// of.
engine::Routine InteriorRoomsScreen::MoveSlider(float from, float to) {
  float elapsed = 0.0f;
  while (elapsed < kSliderSeconds) {
    if (engine::ui::Slider* slider = m_slider.Get()) slider->SetValue(from + (to - from) * (elapsed / kSliderSeconds));
    co_await engine::NextFrame();
    elapsed += static_cast<float>(GetGameObject().GetWorld().GetTime().DeltaTime());
  }
  if (engine::ui::Slider* slider = m_slider.Get()) slider->SetValue(to);
}

void InteriorRoomsScreen::SetUpProgressBarSkinPreview() {
  SkinPreviewImageComponent* preview = m_skinPreview.Get();
  if (!preview) return;
  const std::string reward = InteriorRoomRewardSkins::CurrentSkinReward();
  const SkinUnlockRuleHandle rule = reward.empty() ? nullptr : SkinUnlockRuleService::FindRuleWithID(reward);
  // Checked in this order so that the first reward is read only when there is a rule with a
  // non-empty list, and used only when it is not null.
  const bool shown = rule && !rule->Rewards().empty() && rule->Rewards().front();
  preview->GetGameObject().SetActive(shown);
  if (!shown) return;
  preview->ShowPlayerSkinIcon(rule->Rewards().front()->SkinKey());
  // The skin to be won shows as its black silhouette.
  if (engine::ui::Image* image = preview->GetImage()) image->SetColor({0.0f, 0.0f, 0.0f, 1.0f});
}

void InteriorRoomsScreen::OnExitButtonTapped() {
  // Set before the reload is asked for, so that it is already in place when the reload runs.
  vantrel::ads::AdsManager::SetSkipNextInterstitial();
  GameFlowManager::ReloadGameScene();
}

void InteriorRoomsScreen::OnInfoButtonTapped() { PopupService::ShowPopupWithName(kTutorialPopup); }

// The message lets objects outside this screen follow along, such as InteriorRoomAssembler, which
// records it for rooms not yet built. It is sent after the base class has hidden its own elements.
void InteriorRoomsScreen::HideGraphicUIElements() {
  BaseUIController::HideGraphicUIElements();
  InteriorGraphicUIHiddenMessage::NotifyObservers();
}

void InteriorRoomsScreen::ShowGraphicUIElements() {
  BaseUIController::ShowGraphicUIElements();
  InteriorGraphicUIShownMessage::NotifyObservers();
}

}  // namespace yolkrise
