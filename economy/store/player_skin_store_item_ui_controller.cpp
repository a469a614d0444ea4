/*
 * Runs one cell of the skin store: it loads the picture, shows its locked, equipped, priced and
 * new states, and raises an event when the player selects it. The picture is either a live skin
 * object or a still icon, and whether m_skinComponent is set decides how scaling and visibility
 * work. Toggle changes lead to Select or DeselectLook. A new skin stops being new through
 * MarkSeen, reached by selecting it, scrolling it away or closing the cell while it is in view.
 */
#include "economy/store/player_skin_store_item_ui_controller.hpp"

#include <algorithm>

#include "core/facades/current_unlocked_skins_facade.hpp"
#include "core/assets/addressed_asset_instantiator.hpp"
#include "core/facades/popup_service.hpp"
#include "core/facades/quality_service.hpp"
#include "core/facades/skin_progression_service.hpp"
#include "core/utility/tween_animation_utility.hpp"
#include "core/skins/skin_store_prices.hpp"
#include "core/skins/yolkrise_skinnable_object.hpp"
#include "core/utility/layer_mask_utility.hpp"
#include "core/utility/scene_object_utility.hpp"
#include "economy/store/equipped_skin_helper.hpp"
#include "economy/store/preview_countdown.hpp"
#include "economy/store/skin_store_texts.hpp"

namespace yolkrise {

namespace {

constexpr const char* kSecretSkinPopup = "SecretSkin";

// An unassigned or destroyed object is skipped, so callers need no check of their own.
void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (engine::GameObject* o = object.Get()) o->SetActive(shown);
}

}  // namespace

void PlayerSkinStoreItemUIController::Start() {
  Show(m_spinner, m_showSpinnerOnStart);
  m_isNew = ComputeIsNew();
  // Stays false while the skin object has not loaded; Update sets it once the object comes into
  // view.
  m_wasSeen = IsOnScreen();
  if (!m_storeItem) return;
  const std::string key = m_storeItem->PlayerSkinStoreItemKey();
  if (!SkinProgressionService::IsSkinIDInPreview(key)) return;
  // A preview that has already run out hides its timer and starts no countdown.
  if (SkinProgressionService::GetSkinPreviewTimeLeftForSkinID(key) <= 0) {
    Show(m_skinTimer, false);
    return;
  }
  const engine::Ref<PlayerSkinStoreItemUIController> self(this);
  // The countdown's callback puts the locked tint back when the preview ends, and does nothing if
  // the cell has been destroyed by then.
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
  // Update marks a skin seen only after it leaves the view. A cell disabled while its skin is
  // still visible would miss that, so it is marked here.
  if (m_isNew && IsOnScreen()) MarkSeen();
  if (ToggleComponent* toggle = m_toggle.Get())
    toggle->OnToggleValueChanged().Remove(
        ToggleComponent::ToggleValueChangedEvent::Handler::Bind<&PlayerSkinStoreItemUIController::HandleToggleChanged>(this));
}

engine::Routine PlayerSkinStoreItemUIController::LoadStoreItemDisplay(std::string sortingLayer, int sortingOrder) {
  if (m_hasLoadedDisplay) co_return;
  Show(m_activeIcon, false);
  Show(m_lockedIcon, false);
  // Everything below needs the finished load: Tint colours the renderers that LoadSkinObject
  // collects, and collecting them later would record tinted colours as their own.
  co_await LoadSkinObject(std::move(sortingLayer), sortingOrder);
  if (vantrel::runtime::SkinnableComponent2D* skin = m_skinComponent.Get()) skin->GetGameObject().SetActive(true);
  Tint(IsLitUp() ? engine::Color::White() : kLockedTint);
  SetSelected(m_storeItem && EquippedSkinHelper::IsActive(*m_storeItem));
  Show(m_spinner, false);
  m_hasLoadedDisplay = true;
}

engine::Routine PlayerSkinStoreItemUIController::LoadSkinObject(std::string sortingLayer, int sortingOrder) {
  if (!m_storeItem) co_return;
  SkinPreviewImageComponent* picture = m_previewImage.Get();
  const auto asset = m_storeItem->PlayerSkinStoreAsset();
  engine::ui::RectTransform* parent = m_contentParent.Get();
  // A house object is a whole scene piece, too large for a grid cell: its own icon stands in.
  if (const auto* house = dynamic_cast<const YolkriseSkinnableObject*>(asset.get());
      house && house->SkinType() == vantrel::runtime::SkinnableObject::kHouseSkinType) {
    if (picture) picture->SetSprite(house->IconSprite);
    co_return;
  }
  // The live object needs the quality setting, an asset, a parent and an image to draw it; if one
  // is lacking, the still icon is shown.
  if (!QualityService::UseAnimatedStoreItem() || !asset || !asset->Asset() || !parent || !m_skinImage) {
    if (picture) picture->ShowPlayerSkinIcon(m_storeItem->PlayerSkinStoreItemKey());
    co_return;
  }
  const engine::Ref<PlayerSkinStoreItemUIController> self(this);
  auto made = vantrel::assets::AddressedAssetInstantiator::InstantiateObjectAsync(asset->Asset(), &parent->GetTransform());
  co_await made;
  // The cell may be destroyed while the load is waiting, so no member is touched before this
  // check.
  if (!self) co_return;
  engine::GameObject* object = made.Result().Get();
  auto* skin = object ? object->GetComponent<vantrel::runtime::SkinnableComponent2D>() : nullptr;
  if (!skin) {
    // Nothing to show as an object: the still icon stands in.
    if (object) vantrel::runtime::SceneObjectUtility::ReleaseInstance(object, true);
    if (picture) picture->ShowPlayerSkinIcon(m_storeItem->PlayerSkinStoreItemKey());
    co_return;
  }
  if (picture) picture->GetGameObject().SetActive(false);
  // Has to be set before BaseScale is called below, which returns a scale of one as long as there
  // is no skin component.
  m_skinComponent = skin;
  object->GetTransform().SetLocalPosition({});
  object->GetTransform().SetLocalScale(BaseScale());
  vantrel::runtime::SceneObjectUtility::SetLayerRecursively(object, 1 << vantrel::runtime::LayerMaskUtility::kUILayer);
  skin->SetSortingLayerName(std::move(sortingLayer));
  skin->SetSortingOrder(sortingOrder);
  // Each renderer is stored with its untinted colour, so later tints start from that colour and do
  // not build up on one another.
  m_skinRenderers.clear();
  for (engine::SpriteRenderer* renderer : parent->GetGameObject().GetComponentsInChildren<engine::SpriteRenderer>(true))
    m_skinRenderers.emplace_back(renderer, renderer->GetColor());
  m_skinImage->SetTarget(object);
}

bool PlayerSkinStoreItemUIController::IsOnScreen() const {
  const vantrel::runtime::SkinnableComponent2D* skin = m_skinComponent.Get();
  const engine::ui::ObjectImage* image = m_skinImage.Get();
  // A cell showing only the still icon is never reported as on screen, so its skin stays new until
  // it is selected.
  if (!skin || !image || !skin->GetGameObject().ActiveInHierarchy()) return false;
  const engine::Rect drawn = image->ScreenRectOf(skin->Bounds());
  const engine::Rect area = image->VisibleArea();
  // Two rectangles overlap when each starts before the other ends, on both axes. With an area from
  // 0 to 100, a skin at x 90 and 20 wide overlaps (90 < 100 and 0 < 110); at x 100 it only touches
  // the edge and does not count.
  return drawn.x < area.x + area.width && area.x < drawn.x + drawn.width && drawn.y < area.y + area.height &&
         area.y < drawn.y + drawn.height;
}

void PlayerSkinStoreItemUIController::Update() {
  if (!m_skinComponent || !m_isNew) return;
  if (IsOnScreen()) {
    m_wasSeen = true;
    return;
  }
  // A skin that has not come into view yet, such as one further down the list, keeps its badge.
  if (!m_wasSeen) return;
  // Seen, then scrolled away: the player has had the new skin in front of them.
  Show(m_notificationIcon, false);
  MarkSeen();
}

void PlayerSkinStoreItemUIController::SetSelected(bool equipped) {
  m_isNew = ComputeIsNew();
  Show(m_activeIcon, equipped);
  // The price shows only while a purchasable skin is still locked, so it goes away once the skin
  // is unlocked.
  const bool priced = m_storeItem && m_storeItem->IsPlayerSkinPurchaseable() && !m_storeItem->IsUnlocked();
  if (BaseTextComponent* price = m_priceText.Get()) {
    price->GetGameObject().SetActive(priced);
    if (priced) price->SetLocalisedTextFormat(SkinStoreTexts::kBuy, {std::int64_t{SkinStorePrice(*m_storeItem)}});
  }
  // The equipped mark takes precedence: a worn skin shows no badge even if it is still new.
  Show(m_notificationIcon, !equipped && m_isNew);
}

void PlayerSkinStoreItemUIController::Reset() {
  // Clears the state without touching the toggle or raising an event. If the toggle later reports
  // off, HandleToggleChanged sees no change and returns.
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
  // Repeated reports of the same state stop here, so one selection raises the event and opens the
  // secret popup only once.
  if (on == m_isSelected) return;
  m_isSelected = on;
  if (on)
    Select();
  else
    DeselectLook();
}

void PlayerSkinStoreItemUIController::Select() {
  ScalePicture(kSelectedScale);
  // The popup is for a secret skin the player cannot use yet; an unlocked or previewed one is
  // selected without it.
  if (m_storeItem && m_storeItem->IsSecretSkin() && !m_storeItem->IsUnlocked() &&
      !SkinProgressionService::IsSkinIDInPreview(m_storeItem->PlayerSkinStoreItemKey()))
    PopupService::ShowPopupWithName(kSecretSkinPopup);
  Show(m_notificationIcon, false);
  // A selected picture is shown in full colour even when locked; DeselectLook brings the locked
  // tint back.
  Tint(engine::Color::White());
  // Comes before the event, so listeners find the skin already marked as seen.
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
  // The default skin never counts as new, even if the list of recent unlocks names it.
  if (key == kDefaultSkinKey) return false;
  const auto current = CurrentUnlockedSkinsFacade::CurrentUnlockedSkinIDs();
  // A missing list is treated like an empty one: nothing is new.
  return current && std::find(current->begin(), current->end(), key) != current->end();
}

void PlayerSkinStoreItemUIController::MarkSeen() {
  m_isNew = false;
  if (m_storeItem) CurrentUnlockedSkinsFacade::AddSkinToRemoveFromCurrentUnlockedSkins(m_storeItem->PlayerSkinStoreItemKey());
}

void PlayerSkinStoreItemUIController::Tint(engine::Color colour) {
  if (SkinPreviewImageComponent* picture = m_previewImage.Get())
    if (engine::ui::Image* image = picture->GetImage()) image->SetColor(colour);
  // The skin's parts are coloured by their renderers: a tint darkens each part's own colour.
  for (const auto& [renderer, own] : m_skinRenderers)
    if (engine::SpriteRenderer* r = renderer.Get())
      r->SetColor({own.r * colour.r, own.g * colour.g, own.b * colour.b, own.a * colour.a});
}

void PlayerSkinStoreItemUIController::ScalePicture(float factor) {
  // Starts from the base scale and not the current one, so repeated selections do not add up. With
  // a base of 200 by 150, a factor of 1.2 gives 240 by 180, and a factor of 1 returns to 200 by
  // 150.
  const engine::Vec3 base = BaseScale();
  vantrel::runtime::TweenAnimationUtility::AnimateScale(PictureTransform(), engine::Vec3{base.x * factor, base.y * factor, 1.0f},
                                                        kScaleTime);
}

engine::Transform* PlayerSkinStoreItemUIController::PictureTransform() const {
  // The skin object comes first, because the still icon is hidden once the object is in place.
  if (vantrel::runtime::SkinnableComponent2D* skin = m_skinComponent.Get()) return &skin->GetTransform();
  SkinPreviewImageComponent* picture = m_previewImage.Get();
  return picture ? &picture->GetGameObject().GetTransform() : nullptr;
}

engine::Vec3 PlayerSkinStoreItemUIController::BaseScale() const {
  // One unit of the skin object fills the content rectangle; the still icon is laid out at one.
  const engine::ui::RectTransform* parent = m_contentParent.Get();
  // A content rectangle of 200 by 150 gives the skin object a scale of 200 by 150, while the still
  // icon keeps 1 by 1.
  if (!m_skinComponent || !parent) return {1.0f, 1.0f, 1.0f};
  return {parent->SizeDelta().x, parent->SizeDelta().y, 1.0f};
}

}  // namespace yolkrise
