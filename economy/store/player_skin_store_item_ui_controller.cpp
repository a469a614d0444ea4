#include "economy/store/player_skin_store_item_ui_controller.hpp"

#include <algorithm>

#include "core/facades/current_unlocked_skins_facade.hpp"
#include "core/facades/popup_service.hpp"
#include "core/facades/skin_progression_service.hpp"
#include "core/utility/tween_animation_utility.hpp"
#include "core/skins/skin_store_prices.hpp"
#include "economy/store/equipped_skin_helper.hpp"
#include "economy/store/preview_countdown.hpp"
#include "economy/store/skin_store_texts.hpp"

namespace yolkrise {

namespace {

constexpr const char* kSecretSkinPopup = "SecretSkin";

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (engine::GameObject* o = object.Get()) o->SetActive(shown);
}

}  // namespace

void PlayerSkinStoreItemUIController::Start() {
  Show(m_spinner, m_showSpinnerOnStart);
  m_isNew = ComputeIsNew();
  if (!m_storeItem) return;
  const std::string key = m_storeItem->PlayerSkinStoreItemKey();
  if (!SkinProgressionService::IsSkinIDInPreview(key)) return;
  if (SkinProgressionService::GetSkinPreviewTimeLeftForSkinID(key) <= 0) {
    Show(m_skinTimer, false);
    return;
  }
  const engine::Ref<PlayerSkinStoreItemUIController> self(this);
  StartRoutine(RunPreviewCountdown(key, m_skinTimer, m_timerText, [self] {
    if (PlayerSkinStoreItemUIController* item = self.Get()) item->Tint(kLockedTint);
  }));
}

void PlayerSkinStoreItemUIController::OnEnable() {
  if (ToggleComponent* toggle = m_toggle.Get())
    toggle->OnToggleValueChanged().Add(
        ToggleComponent::ToggleValueChangedEvent::Handler::Bind<&PlayerSkinStoreItemUIController::HandleToggleChanged>(this));
}

void PlayerSkinStoreItemUIController::OnDisable() {
  if (ToggleComponent* toggle = m_toggle.Get())
    toggle->OnToggleValueChanged().Remove(
        ToggleComponent::ToggleValueChangedEvent::Handler::Bind<&PlayerSkinStoreItemUIController::HandleToggleChanged>(this));
}

engine::Routine PlayerSkinStoreItemUIController::LoadStoreItemDisplay() {
  if (m_hasLoadedDisplay) co_return;
  Show(m_activeIcon, false);
  Show(m_lockedIcon, false);
  if (m_storeItem)
    if (SkinPreviewImageComponent* picture = m_previewImage.Get()) picture->ShowPlayerSkinIcon(m_storeItem->PlayerSkinStoreItemKey());
  Tint(IsLitUp() ? engine::Color::White() : kLockedTint);
  SetSelected(m_storeItem && EquippedSkinHelper::IsActive(*m_storeItem));
  Show(m_spinner, false);
  m_hasLoadedDisplay = true;
}

void PlayerSkinStoreItemUIController::SetSelected(bool equipped) {
  m_isNew = ComputeIsNew();
  Show(m_activeIcon, equipped);
  const bool priced = m_storeItem && m_storeItem->IsPlayerSkinPurchaseable() && !m_storeItem->IsUnlocked();
  if (BaseTextComponent* price = m_priceText.Get()) {
    price->GetGameObject().SetActive(priced);
    if (priced) price->SetLocalisedTextFormat(SkinStoreTexts::kBuy, {std::int64_t{SkinStorePrice(*m_storeItem)}});
  }
  Show(m_notificationIcon, !equipped && m_isNew);
}

void PlayerSkinStoreItemUIController::Reset() {
  m_isSelected = false;
  DeselectLook();
}

void PlayerSkinStoreItemUIController::SetToggleGroup(engine::ui::ToggleGroup* group) {
  if (ToggleComponent* toggle = m_toggle.Get()) toggle->SetToggleGroup(group);
}

void PlayerSkinStoreItemUIController::SetInteractable(bool interactable) {
  if (ToggleComponent* toggle = m_toggle.Get()) toggle->SetIsInteractable(interactable);
}

void PlayerSkinStoreItemUIController::HandleToggleChanged(ToggleComponent&, bool on) {
  if (on == m_isSelected) return;
  m_isSelected = on;
  if (on)
    Select();
  else
    DeselectLook();
}

void PlayerSkinStoreItemUIController::Select() {
  ScalePicture(kSelectedScale);
  if (m_storeItem && m_storeItem->IsSecretSkin() && !m_storeItem->IsUnlocked() &&
      !SkinProgressionService::IsSkinIDInPreview(m_storeItem->PlayerSkinStoreItemKey()))
    PopupService::ShowPopupWithName(kSecretSkinPopup);
  Show(m_notificationIcon, false);
  Tint(engine::Color::White());
  MarkSeen();
  m_selected.Raise(*this);
}

void PlayerSkinStoreItemUIController::DeselectLook() {
  ScalePicture(1.0f);
  Tint(IsLitUp() ? engine::Color::White() : kLockedTint);
}

bool PlayerSkinStoreItemUIController::IsLitUp() const { return m_storeItem && EquippedSkinHelper::IsUsable(*m_storeItem); }

bool PlayerSkinStoreItemUIController::ComputeIsNew() const {
  if (!m_storeItem || !m_storeItem->IsUnlocked()) return false;
  const std::string key = m_storeItem->PlayerSkinStoreItemKey();
  if (key == kDefaultSkinKey) return false;
  const auto current = CurrentUnlockedSkinsFacade::CurrentUnlockedSkinIDs();
  return current && std::find(current->begin(), current->end(), key) != current->end();
}

void PlayerSkinStoreItemUIController::MarkSeen() {
  m_isNew = false;
  if (m_storeItem) CurrentUnlockedSkinsFacade::AddSkinToRemoveFromCurrentUnlockedSkins(m_storeItem->PlayerSkinStoreItemKey());
}

void PlayerSkinStoreItemUIController::Tint(engine::Color colour) {
  if (SkinPreviewImageComponent* picture = m_previewImage.Get())
    if (engine::ui::Image* image = picture->GetImage()) image->SetColor(colour);
}

void PlayerSkinStoreItemUIController::ScalePicture(float factor) {
  vantrel::runtime::TweenAnimationUtility::AnimateScale(PictureTransform(), engine::Vec3{factor, factor, 1.0f}, kScaleTime);
}

engine::Transform* PlayerSkinStoreItemUIController::PictureTransform() const {
  SkinPreviewImageComponent* picture = m_previewImage.Get();
  return picture ? &picture->GetGameObject().GetTransform() : nullptr;
}

}  // namespace yolkrise
