/*
 * Runs the limited-skin popup from its showing to its dismissal. OnEnable starts observing advert
 * messages and, a frame later, SetupPopup fetches the rule; the display then starts at once or
 * when HandleRewardedAdLoaded hears of a loaded video. The display routine loads the skin,
 * blackens it and triggers the reveal, whose end event gives the colours back. A finished unlock
 * goes through Close, which drops the skin and calls the dismiss handler. m_currentRule and
 * m_isDisplaySetUp carry the state between these steps.
 */
#include "economy/skins/limited_rv_skins_popup_controller.hpp"

#include <utility>

#include "core/facades/ads_manager.hpp"
#include "core/facades/quality_service.hpp"
#include "core/persistence/save_file_accessor.hpp"
#include "core/skins/player_skin_database_service.hpp"
#include "core/skins/skin_unlock_rule.hpp"
#include "core/utility/layer_mask_utility.hpp"
#include "core/utility/scene_object_utility.hpp"
#include "core/facades/limited_rv_skins_utility.hpp"
#include "engine/object/game_object.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "ui/localisation/localiser.hpp"

namespace yolkrise {

namespace {

// The skin's sorting places: its top-layer canvas above the skin, the skin above the popup.
constexpr int kTopLayerOrderAbovePopup = 5;
// Both offsets are added to the popup canvas's own order: a popup at 10 puts the skin at 12 and
// the top layer at 15.
constexpr int kSkinOrderAbovePopup = 2;
constexpr const char* kSortingLayer = "UI";

}  // namespace

void LimitedRVSkinsPopupController::Awake() {
  BasePopupController::Awake();
  // Wired here and not in OnEnable, which runs at every showing and would add the same listeners
  // again.
  if (engine::ui::Button* button = m_unlockButton.Get()) button->OnClick().AddListener([this] { OnUnlockButtonTappoed(); });
  if (engine::ui::Button* button = m_closeButton.Get()) button->OnClick().AddListener([this] { OnCloseButtonTapped(); });
  // The reveal animation's end event.
  if (engine::Animator* animator = m_animator.Get())
    animator->OnAnimationEvent().AddListener([this](const std::string& name) {
      // The animator can send other named events too; only this name ends the silhouette.
      if (name == kRevealFinishedEvent) OnRevealAnimationFinish();
    });
}

void LimitedRVSkinsPopupController::OnEnable() {
  // Observing starts before set-up, so a video that loads after SetupPopup has found none still
  // starts the display.
  vantrel::ads::RewardedAdLoadedMessage::AddObserver(
      AdLoadedObserver::Bind<&LimitedRVSkinsPopupController::HandleRewardedAdLoaded>(this));
  m_setup = StartRoutine(SetupOnFirstFrame());
}

void LimitedRVSkinsPopupController::OnDisable() {
  // Binds the same method and object as OnEnable, to name the observer that was added there.
  vantrel::ads::RewardedAdLoadedMessage::RemoveObserver(
      AdLoadedObserver::Bind<&LimitedRVSkinsPopupController::HandleRewardedAdLoaded>(this));
  // Either routine may be suspended, waiting for a frame or a skin load; stopping them keeps them
  // from resuming on a disabled popup.
  StopRoutine(m_setup);
  StopRoutine(m_display);
}

bool LimitedRVSkinsPopupController::UseAnimatedStoreItem() { return QualityService::UseAnimatedStoreItem(); }

engine::Routine LimitedRVSkinsPopupController::SetupOnFirstFrame() {
  // The manager sets the dismiss handler after the showing call returns. If set-up ran inside that
  // call and found no rule, Close would have no handler to call and the level end would keep
  // waiting.
  co_await engine::NextFrame();
  SetupPopup();
}

void LimitedRVSkinsPopupController::SetupPopup() {
  m_isDisplaySetUp = false;
  // This call also advances the stored position, so it is made once per showing and the result is
  // kept for the later steps.
  m_currentRule = LimitedRVSkinsUtility::GetCurrentLimitedRVSkiUnlockRule();
  if (!m_currentRule) {
    // Unlocked meanwhile: nothing to offer, and the level end must go on.
    Close();
    return;
  }
  // Disabled until the display starts, so a tap cannot ask for a video before one is known to be
  // loaded.
  SetUnlockInteractable(false);
  if (SaveFileAccessor::DidPurchaseRemoveAds()) {
    if (PlainTextComponent* text = m_unlockButtonText.Get()) text->SetLocalisedTextFormat("limitedrvpopup.unlock_noads", {});
    StartSetupDisplay();
    return;
  }
  if (PlainTextComponent* text = m_unlockButtonText.Get()) text->SetLocalisedTextFormat("limitedrvpopup.unlock", {});
  if (vantrel::ads::AdsManager::IsRVAvailable()) StartSetupDisplay();
}

void LimitedRVSkinsPopupController::HandleRewardedAdLoaded(const vantrel::ads::RewardedAdLoadedMessage& message) {
  // The flag lets one message start the display and ignores later ones; the rule check keeps out a
  // message that comes before the popup has anything to show.
  if (message.IsLoaded && !m_isDisplaySetUp && m_currentRule) StartSetupDisplay();
}

void LimitedRVSkinsPopupController::StartSetupDisplay() {
  // Set before the routine starts, so a message arriving while the skin loads does not start a
  // second display.
  m_isDisplaySetUp = true;
  m_display = StartRoutine(SetupDisplay());
}

engine::Routine LimitedRVSkinsPopupController::SetupDisplay() {
  // Enabled ahead of the load, so the player can act without waiting for the skin to appear.
  SetUnlockInteractable(true);
  // The name and the reveal trigger come after this wait, so the animation does not begin while
  // the skin is still loading.
  co_await SetupLimitedRVSkinDisplay();
  if (PlainTextComponent* name = m_skinName.Get())
    name->SetLocalisedTextFormat(m_currentRule->PlayerSkinStoreItemKey(), {});
  SetUnlockInteractable(true);
  if (engine::Animator* animator = m_animator.Get()) animator->SetTrigger(kShowTrigger);
}

engine::Routine LimitedRVSkinsPopupController::SetupLimitedRVSkinDisplay() {
  const std::string key = m_currentRule->PlayerSkinStoreItemKey();
  SkinPreviewImageComponent* still = m_playerSkinDisplayStatic.Get();
  vantrel::runtime::SkinnableDisplayComponent* animated = m_playerSkinDisplay.Get();
  // Without an animated display in the template the still icon stands in for it.
  if (!UseAnimatedStoreItem() || !animated) {
    if (animated) animated->GetGameObject().SetActive(false);
    if (still) {
      still->GetGameObject().SetActive(true);
      still->ShowPlayerSkinIcon(key);
      // The still icon is tinted black to give the same silhouette as the animated skin;
      // OnRevealAnimationFinish sets it back to white.
      if (engine::ui::Image* image = still->GetImage()) image->SetColor(engine::Color::Black());
    }
    co_return;
  }
  if (still) still->GetGameObject().SetActive(false);
  animated->GetGameObject().SetActive(true);
  if (const auto skin = PlayerSkinDatabaseService::FindSkin(key)) co_await animated->LoadDisplayAsync(skin.get(), false);
  engine::GameObject* shown = animated->CurrentDisplay();
  // An unknown key or a failed load ends only this part: SetupDisplay still goes on to set the
  // name and trigger the reveal.
  if (!shown) co_return;
  if (engine::ui::ObjectImage* image = m_playerSkinImage.Get()) image->SetTarget(shown);
  m_skinDisplayAnimator = shown->GetComponent<engine::Animator>();
  vantrel::runtime::SkinnableComponent2D* component = shown->GetComponent<vantrel::runtime::SkinnableComponent2D>();
  m_skinComponent = component;
  if (!component) co_return;
  // Without a popup canvas the base is 0, which leaves the skin at 2 and the top layer at 5.
  const int popupOrder = m_popupCanvas ? m_popupCanvas->SortingOrder() : 0;
  if (engine::ui::Canvas* top = m_topLayerCanvas.Get()) {
    top->SetSortingLayerName(kSortingLayer);
    top->SetSortingOrder(popupOrder + kTopLayerOrderAbovePopup);
  }
  // The whole skin moves through its group; each part keeps its own order inside it.
  component->SetSortingLayerName(kSortingLayer);
  component->SetSortingOrder(popupOrder + kSkinOrderAbovePopup);
  if (const engine::ui::RectTransform* rect = m_playerSkinDisplayRect.Get()) {
    const engine::Vec2 size = rect->SizeDelta();
    // The rect's size serves directly as the scale: 200 by 150 gives (200, 150, 1).
    shown->GetTransform().SetLocalScale({size.x, size.y, 1.0f});
  }
  vantrel::runtime::SceneObjectUtility::SetLayerRecursively(shown, 1 << vantrel::runtime::LayerMaskUtility::kUILayer);
  ShowSilhouette(*shown);
}

void LimitedRVSkinsPopupController::ShowSilhouette(engine::GameObject& skin) {
  // Drops entries from an earlier skin, whose renderers are not part of this one.
  m_skinColours.clear();
  for (engine::SpriteRenderer* renderer : skin.GetComponentsInChildren<engine::SpriteRenderer>(true)) {
    // The colour must be saved before the next line paints over it, or the reveal would give back
    // black.
    m_skinColours.emplace_back(renderer, renderer->GetColor());
    renderer->SetColor(engine::Color::Black());
  }
}

void LimitedRVSkinsPopupController::OnRevealAnimationFinish() {
  // The skin's parts are coloured by their renderers, not by white sprites: each gets its
  // own colour back rather than one tint for all.
  if (m_skinComponent)
    for (const auto& [renderer, colour] : m_skinColours)
      if (engine::SpriteRenderer* r = renderer.Get()) r->SetColor(colour);
  // White is the neutral tint, so the icon shows its own colours again.
  if (SkinPreviewImageComponent* still = m_playerSkinDisplayStatic.Get())
    if (engine::ui::Image* image = still->GetImage()) image->SetColor(engine::Color::White());
  if (engine::Animator* animator = m_skinDisplayAnimator.Get()) animator->SetBool(kVictoryBool, true);
}

void LimitedRVSkinsPopupController::HideSkinObject() {
  // The image lets go of the skin object before the display unloads it, so it is not left pointing
  // at an unloaded target.
  if (engine::ui::ObjectImage* image = m_playerSkinImage.Get()) image->SetTarget(nullptr);
  if (vantrel::runtime::SkinnableDisplayComponent* display = m_playerSkinDisplay.Get()) display->UnloadCurrentDisplay();
  m_skinComponent = nullptr;
  m_skinColours.clear();
}

void LimitedRVSkinsPopupController::SetUnlockInteractable(bool interactable) {
  if (engine::ui::Button* button = m_unlockButton.Get()) button->SetInteractable(interactable);
}

void LimitedRVSkinsPopupController::OnUnlockButtonTappoed() {
  if (!m_currentRule) return;
  if (SaveFileAccessor::DidPurchaseRemoveAds()) {
    Unlock();
    return;
  }
  const SkinUnlockRuleHandle rule = m_currentRule;
  // The popup may be gone by the time the video ends, so the callbacks look it up through this
  // reference instead of using a captured this.
  const engine::Ref<LimitedRVSkinsPopupController> self(this);
  vantrel::ads::AdsManager::ShowRV(
      kPlacement,
      [rule, self] {
        rule->UnlockPlayerSkin(false, false, true);
        if (LimitedRVSkinsPopupController* popup = self.Get()) popup->Close();
      },
      [self] {
        // This answer grants nothing but still closes the popup, so the level end is not left
        // waiting.
        if (LimitedRVSkinsPopupController* popup = self.Get()) popup->Close();
      });
}

void LimitedRVSkinsPopupController::Unlock() {
  if (m_currentRule) m_currentRule->UnlockPlayerSkin(false, false, true);
  Close();
}

void LimitedRVSkinsPopupController::OnCloseButtonTapped() {
  if (m_handleDismissEvent) m_handleDismissEvent();
}

void LimitedRVSkinsPopupController::SetHandleDidDismissEventDelegateIfNeeded(Handler handler) {
  if (!m_handleDismissEvent) m_handleDismissEvent = std::move(handler);
}

void LimitedRVSkinsPopupController::Close() {
  HideSkinObject();
  // The handler is emptied before it is called, so a second Close reports nothing twice and the
  // next showing can set a new one. The local copy also stays valid while it runs, whatever it
  // does to the popup.
  const Handler handler = std::exchange(m_handleDismissEvent, nullptr);
  if (handler) handler();
}

engine::GameObject* LimitedRVSkinsPopupController::RewardedOfferControl() const {
  engine::ui::Button* unlock = m_unlockButton.Get();
  return unlock ? ShownControl(&unlock->GetGameObject()) : nullptr;
}

}  // namespace yolkrise
