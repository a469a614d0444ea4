#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "core/facades/rewarded_ad_loaded_message.hpp"
#include "core/skins/skin_unlock_rule_bucket.hpp"
#include "core/skins/skinnable_component_2d.hpp"
#include "core/skins/skinnable_display_component.hpp"
#include "economy/skin_icons/skin_preview_image_component.hpp"
#include "engine/animation/animator.hpp"
#include "engine/object/ref.hpp"
#include "engine/routine/routine.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/object_image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "ui/components/plain_text_component.hpp"
#include "ui/popups/base_popup_controller.hpp"
#include "ui/screens/main_control.hpp"

namespace yolkrise {

/// The "LimitedRVSkin" popup: the next limited skin, shown as a black silhouette until its
/// reveal animation ends, unlocked by a rewarded video (or at once after the removal of
/// adverts was bought). Without a loaded video its button waits, disabled, for one.
///
/// Set-up runs at every showing; with no skin left to offer (the last one was unlocked
/// meanwhile) the popup closes at once through its dismiss handler, so the level end goes
/// on. The advert's answer holds the rule, not the popup: a watched video unlocks the skin
/// even when the popup has gone.
class LimitedRVSkinsPopupController : public BasePopupController, public IMainControlScreen {
  ENGINE_COMPONENT("LimitedRVSkinsPopupController")
 public:
  using Handler = std::function<void()>;
  static constexpr const char* kPlacement = "limited_rv_skin";
  static constexpr const char* kShowTrigger = "showLimitedRVSkin";
  static constexpr const char* kVictoryBool = "IsVictory";
  static constexpr const char* kRevealFinishedEvent = "OnRevealAnimationFinish";

  void OnUnlockButtonTappoed();
  void OnCloseButtonTapped();
  /// Sets the dismiss handler only while none is set.
  void SetHandleDidDismissEventDelegateIfNeeded(Handler handler);
  /// The end of the reveal animation: the skin in its colours.
  void OnRevealAnimationFinish();

  bool IsDisplaySetUp() const { return m_isDisplaySetUp; }
  const SkinUnlockRuleHandle& CurrentRule() const { return m_currentRule; }
  engine::ui::Button* UnlockButton() const { return m_unlockButton.Get(); }
  /// The popup goes on through its close control or the back key; its unlock is the offer.
  engine::GameObject* MainControl() const override { return nullptr; }
  engine::GameObject* RewardedOfferControl() const override;
  static bool UseAnimatedStoreItem();

  template <class V>
  friend void Fields(V& v, LimitedRVSkinsPopupController& c) {
    Fields(v, static_cast<BasePopupController&>(c));
    v("_PlayerSkinDisplay", c.m_playerSkinDisplay);
    v("_PlayerSkinDisplayStatic", c.m_playerSkinDisplayStatic);
    v("_PlayerSkinDisplayRect", c.m_playerSkinDisplayRect);
    v("_PlayerSkinImage", c.m_playerSkinImage);
    v("_LimitedRVSkinsPopupCanvas", c.m_popupCanvas);
    v("_TopLayerCanvas", c.m_topLayerCanvas);
    v("_Animator", c.m_animator);
    v("_UnlockButton", c.m_unlockButton);
    v("_CloseButton", c.m_closeButton);
    v("_SkinName", c.m_skinName);
    v("_UnlockButtonText", c.m_unlockButtonText);
  }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  using AdLoadedObserver = vantrel::observing::Observer<vantrel::ads::RewardedAdLoadedMessage>;

  engine::Routine SetupOnFirstFrame();
  void SetupPopup();
  engine::Routine SetupDisplay();
  engine::Routine SetupLimitedRVSkinDisplay();
  void ShowSilhouette(engine::GameObject& skin);
  void HideSkinObject();
  void HandleRewardedAdLoaded(const vantrel::ads::RewardedAdLoadedMessage& message);
  void StartSetupDisplay();
  void SetUnlockInteractable(bool interactable);
  void Unlock();
  void Close();

  engine::Ref<vantrel::runtime::SkinnableDisplayComponent> m_playerSkinDisplay;
  engine::Ref<SkinPreviewImageComponent> m_playerSkinDisplayStatic;
  engine::Ref<engine::ui::RectTransform> m_playerSkinDisplayRect;
  engine::Ref<engine::ui::ObjectImage> m_playerSkinImage;  // draws the skin object on the popup
  engine::Ref<engine::ui::Canvas> m_popupCanvas;
  engine::Ref<engine::ui::Canvas> m_topLayerCanvas;
  engine::Ref<engine::Animator> m_animator;
  engine::Ref<engine::Animator> m_skinDisplayAnimator;
  engine::Ref<engine::ui::Button> m_unlockButton;
  engine::Ref<engine::ui::Button> m_closeButton;
  engine::Ref<PlainTextComponent> m_skinName;
  engine::Ref<PlainTextComponent> m_unlockButtonText;
  engine::Ref<vantrel::runtime::SkinnableComponent2D> m_skinComponent;
  // Each part's own colour from before the silhouette, given back by the reveal.
  std::vector<std::pair<engine::Ref<engine::SpriteRenderer>, engine::Color>> m_skinColours;
  SkinUnlockRuleHandle m_currentRule;
  Handler m_handleDismissEvent;
  bool m_isDisplaySetUp = false;
  engine::RoutineHandle m_setup;
  engine::RoutineHandle m_display;
};

}  // namespace yolkrise
