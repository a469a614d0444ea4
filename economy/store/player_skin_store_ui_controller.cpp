/*
 * Runs the skin store from opening to closing. The first start prepares the canvases and button
 * handlers and goes on into SetUp, which picks the opening skin and fills the list; later enables
 * run SetUp alone. Set-up, taps in the list and the use button all pass through
 * SetSelectedItemAsync, where m_isSelectionIdle lets one selection run at a time. A purchase and a
 * watched video both end in HandleUseButtonPressed, which equips the item and closes through
 * HandleBackButtonPressed, so the back control has to be enabled again by then.
 */
#include "economy/store/player_skin_store_ui_controller.hpp"

#include <utility>

#include "core/facades/ads_manager.hpp"
#include "core/facades/current_unlocked_skins_facade.hpp"
#include "core/facades/device_manager.hpp"
#include "core/facades/preregistration_manager.hpp"
#include "core/facades/skin_progression_service.hpp"
#include "core/facades/skin_unlock_progress_tracker.hpp"
#include "core/persistence/save_file_accessor.hpp"
#include "core/skins/skin_unlock_rule.hpp"
#include "core/skins/skin_unlock_rule_service.hpp"
#include "gameplay/camera/render_camera_component.hpp"
#include "gameplay/flow/game_mode_launcher.hpp"
#include "gameplay/flow/player_skin_flow.hpp"
#include "gameplay/skins/gameplay_manager_component.hpp"
#include "ui/localisation/localiser.hpp"

namespace yolkrise {

namespace {

using Device = vantrel::device::DeviceManager;

// Sorting orders above the screen's own.
constexpr int kListSkinOrder = 2;
// With the default m_sortingOrder of 10, the list's canvas sorts at 10, the list's contents are
// given 12, this panel's canvas gets 13 and the states' canvas 17.
constexpr int kSelectedPanelOrder = 3;
constexpr int kStatesPanelOrder = 7;

using Panel = PlayerSkinStoreSelectedItemUIController;

void SetUpCanvas(engine::ui::Canvas* canvas, int order, engine::Camera* camera) {
  if (!canvas) return;
  canvas->SetSortingLayerName(PlayerSkinStoreUIController::kSortingLayer);
  canvas->SetSortingOrder(order);
  canvas->SetWorldCamera(camera);
}

}  // namespace

void PlayerSkinStoreUIController::Awake() {
  BaseUIController::Awake();
  if (engine::ui::Button* close = m_closeButton.Get()) close->OnClick().AddListener([this] { HandleBackButtonPressed(); });
}

void PlayerSkinStoreUIController::Start() { StartRoutine(FirstFrame()); }

void PlayerSkinStoreUIController::OnEnable() {
  // Before FirstFrame has run this does nothing, because FirstFrame ends in SetUp itself; without
  // the flag the first opening could set up twice.
  if (m_didStart) StartRoutine(SetUp());
}

void PlayerSkinStoreUIController::OnDisable() {
  // A selection stops with the screen's routines: it must not leave the flag and the back
  // control held for good.
  m_isSelectionIdle = true;
  // Reads and clears the hold in one step. The back control is enabled only if this screen was
  // holding it, so a block set elsewhere stays in force.
  if (std::exchange(m_holdsBackControl, false)) Device::SetIsBackButtonEnabled(true);
}

void PlayerSkinStoreUIController::HoldBackControl(bool hold) {
  m_holdsBackControl = hold;
  Device::SetIsBackButtonEnabled(!hold);
}

void PlayerSkinStoreUIController::OnDestroy() {
  // Undoes the three Adds of FirstFrame with the same methods and object. Each handler binds this,
  // so one left behind would point at a destroyed screen.
  if (Panel* panel = m_selectedController.Get()) {
    panel->UseButtonPressed.Remove(Panel::UseButtonPressedHandler::Handler::Bind<&PlayerSkinStoreUIController::HandleUseButtonPressed>(this));
    panel->BuyButtonPressed.Remove(Panel::BuyButtonPressedHandler::Handler::Bind<&PlayerSkinStoreUIController::HandleBuyButtonPressed>(this));
    panel->WatchRVButtonPressed.Remove(
        Panel::WatchRVButtonPressedHandler::Handler::Bind<&PlayerSkinStoreUIController::HandleWatchRVButtonPressed>(this));
  }
}

engine::Routine PlayerSkinStoreUIController::FirstFrame() {
  // Set ahead of the waits inside SetUp: if the screen is disabled during them, the next enable
  // finds the flag and starts a fresh set-up.
  m_didStart = true;
  SetUpCanvases();
  if (Panel* panel = m_selectedController.Get()) {
    panel->UseButtonPressed.Add(Panel::UseButtonPressedHandler::Handler::Bind<&PlayerSkinStoreUIController::HandleUseButtonPressed>(this));
    panel->BuyButtonPressed.Add(Panel::BuyButtonPressedHandler::Handler::Bind<&PlayerSkinStoreUIController::HandleBuyButtonPressed>(this));
    panel->WatchRVButtonPressed.Add(
        Panel::WatchRVButtonPressedHandler::Handler::Bind<&PlayerSkinStoreUIController::HandleWatchRVButtonPressed>(this));
  }
  co_await SetUp();
}

engine::Camera* PlayerSkinStoreUIController::RenderCamera() {
  // Looked up only while the reference is empty, so a camera assigned in the scene is kept and one
  // that has gone is replaced.
  if (!m_renderCamera.Get()) m_renderCamera = engine::Ref<engine::Camera>(RenderCameraComponent::UiCamera());
  return m_renderCamera.Get();
}

void PlayerSkinStoreUIController::SetUpCanvases() {
  engine::Camera* camera = RenderCamera();
  if (PlayerSkinStoreListUIController* list = m_listController.Get()) SetUpCanvas(list->Canvas(), m_sortingOrder, camera);
  if (Panel* panel = m_selectedController.Get()) SetUpCanvas(panel->Canvas(), m_sortingOrder + kSelectedPanelOrder, camera);
  if (PlayerSkinStoreStatesUIController* states = m_statesController.Get())
    SetUpCanvas(states->Canvas(), m_sortingOrder + kStatesPanelOrder, camera);
}

const std::vector<PlayerSkinStoreItemHandle>& PlayerSkinStoreUIController::StoreItems() {
  if (!m_didTakeStoreItems) {
    // The flag, not the vector's size, marks the list as taken, so an empty result is not gathered
    // again. The vector stays unchanged afterwards, which matters because SetUp hands it to a list
    // routine that spans several frames.
    m_didTakeStoreItems = true;
    // Every rule with a skin is on sale: the bird's skins and the houses alike.
    if (const SkinUnlockRuleList* rules = SkinUnlockRuleService::Rules())
      for (const SkinUnlockRuleHandle& rule : *rules)
        if (rule && rule->PlayerSkinStoreAsset()) m_storeItems.push_back(rule);
  }
  return m_storeItems;
}

PlayerSkinStoreItemHandle PlayerSkinStoreUIController::FindItemWithSkinKey(const std::string& skinKey) {
  // The first item with the key wins, and no match gives null, which SetUp accepts.
  for (const PlayerSkinStoreItemHandle& item : StoreItems()) {
    const auto asset = item ? item->PlayerSkinStoreAsset() : nullptr;
    if (asset && asset->SkinKey() == skinKey) return item;
  }
  return nullptr;
}

engine::Routine PlayerSkinStoreUIController::SetUp() {
  // Built at each set-up, so its texts come from Localiser as it stands at this opening.
  m_notEnoughCoinsPopup = engine::NativeDialog::Dialog{
      "", Localiser::Localise("notenoughcoins.message"), {{Localiser::Localise("notenoughcoins.ok"), [] {}}}, {}};
  std::string key = SaveFileAccessor::CurrentPlayerSkinKey();
  // A selection waiting in the facade takes the place of the worn skin's key for this opening.
  if (const auto selected = CurrentUnlockedSkinsFacade::SelectedSkin(); selected && !selected->empty()) {
    key = *selected;
    CurrentUnlockedSkinsFacade::SetSelectedSkin("");
  }
  const PlayerSkinStoreItemHandle chosen = FindItemWithSkinKey(key);
  // With no waiting selection the key is the worn one and nothing is equipped again. If the worn
  // key is "a" and the selection is "b", "b" is put in use here, before the panels are filled.
  if (chosen && key != SaveFileAccessor::CurrentPlayerSkinKey()) UseStoreItem(*chosen);
  // If no item has the key, chosen is null: the selection then merely releases the back control,
  // and the list still loads.
  co_await SetSelectedItemAsync(chosen);
  PreregistrationManager::TryShowingPreRegistrationRewardPopup();
  if (PlayerSkinStoreListUIController* list = m_listController.Get())
    co_await list->LoadContents(StoreItems(), chosen, kSortingLayer, m_sortingOrder + kListSkinOrder,
                                [this](PlayerSkinStoreItemUIController& item) { HandleItemSelected(item); });
}

void PlayerSkinStoreUIController::HandleItemSelected(PlayerSkinStoreItemUIController& item) {
  StartRoutine(SetSelectedItemAsync(item.StoreItem()));
}

engine::Routine PlayerSkinStoreUIController::SetSelectedItemAsync(PlayerSkinStoreItemHandle item) {
  HoldBackControl(true);
  co_await engine::NextFrame();
  if (!m_isSelectionIdle) co_return;  // the running selection enables the back control
  if (!item) {
    HoldBackControl(false);
    co_return;
  }
  // No wait lies between the check above and this line, so two selections cannot both pass. If
  // taps on A and B start two routines, the first to resume clears the flag, and the other finds
  // it cleared and drops its item instead of queueing it.
  m_isSelectionIdle = false;
  if (Panel* panel = m_selectedController.Get()) co_await panel->SetSelectedItem(item);
  if (PlayerSkinStoreStatesUIController* states = m_statesController.Get()) co_await states->SetSeletedItem(item);
  // Reached only when both panels have finished. A routine stopped before this point leaves the
  // flag to OnDisable.
  m_isSelectionIdle = true;
  HoldBackControl(false);
}

void PlayerSkinStoreUIController::UseStoreItem(const IPlayerSkinStoreItem& item) {
  const auto asset = item.PlayerSkinStoreAsset();
  // An item without an asset takes the bird's path too, so the code below can use the asset
  // unchecked.
  if (!asset || asset->SkinType() != vantrel::runtime::SkinnableObject::kHouseSkinType) {
    PlayerSkinFlow::EquipSkinStoreItem(item);
    return;
  }
  // A house is never worn by the bird: it becomes the house in use and shows at once.
  SkinProgressionService::SetCurrentHouseSkin(asset->SkinKey());
  // With no gameplay manager present, only the current house setting changes.
  if (GameplayManagerComponent* gameplay = GameplayManagerComponent::Instance()) gameplay->ChangeHouseSkin(asset->SkinKey());
}

void PlayerSkinStoreUIController::HandleUseButtonPressed(const PlayerSkinStoreItemHandle& item) {
  if (!item) return;
  // Equipping comes before the new selection, so the panels are filled with the item already in
  // use.
  UseStoreItem(*item);
  CurrentUnlockedSkinsFacade::RemoveSkinsFromCurrentUnlockedSkins();
  StartRoutine(SetSelectedItemAsync(item));
  if (PlayerSkinStoreListUIController* list = m_listController.Get()) list->SetSelectedItem(item.get());
  // The selection started above holds the back control off, and HandleBackButtonPressed returns
  // early while it is off. Without this release the screen would stay open.
  HoldBackControl(false);
  HandleBackButtonPressed();
}

void PlayerSkinStoreUIController::HandleBackButtonPressed() {
  // This also covers the close button, which calls the same method: a tap during a selection does
  // nothing.
  if (!Device::IsBackButtonEnabled()) return;
  CurrentUnlockedSkinsFacade::SetDidEquipSkinFromPopup(false);
  GameModeLauncher::HandleSkinUIClosed();
}

void PlayerSkinStoreUIController::HandleBuyButtonPressed(const PlayerSkinStoreItemHandle& item) {
  if (!item) return;
  // A purchase that succeeds goes on as a use, which equips the skin and closes the screen.
  // Otherwise the screen stays open under the dialog.
  if (PlayerSkinFlow::TryPurchaseSkinWithCoins(*item)) {
    HandleUseButtonPressed(item);
    return;
  }
  engine::NativeDialog::Show(m_notEnoughCoinsPopup);
}

void PlayerSkinStoreUIController::HandleWatchRVButtonPressed(const PlayerSkinStoreItemHandle& item) {
  if (!item) return;
  // The answer may come after the screen has gone: it holds the item and a handle.
  const engine::Ref<PlayerSkinStoreUIController> self(this);
  vantrel::ads::AdsManager::ShowRV(
      kPlacement,
      [self, item] {
        const std::string key = item->PlayerSkinStoreItemKey();
        // A skin in preview is unlocked through the rule that rewards it; for any other skin the
        // view is reported to the progress tracker. Both come before the screen is looked at, so
        // neither depends on it.
        if (SkinProgressionService::IsSkinIDInPreview(key)) {
          if (const SkinUnlockRuleHandle rule = SkinUnlockRuleService::FindRuleWithReward(key))
            SkinProgressionService::AddUnlockedPlayerSkin(rule->RuleID());
        } else {
          SkinUnlockProgressTracker::PlayerWatchedRVInSkinStore();
        }
        // A screen that exists but is inactive is left alone, since a use would start a routine on
        // it and close a store the player has already left.
        if (PlayerSkinStoreUIController* screen = self.Get(); screen && screen->GetGameObject().ActiveInHierarchy())
          screen->HandleUseButtonPressed(item);
      },
      [self] {
        if (PlayerSkinStoreUIController* screen = self.Get())
          if (PlayerSkinStoreStatesUIController* states = screen->m_statesController.Get()) states->HandleWatchRVFailed();
      });
}

}  // namespace yolkrise
