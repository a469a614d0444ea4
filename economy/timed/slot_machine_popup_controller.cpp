/*
 * Runs the slot machine screen from the moment it is shown until it is dismissed. Pressing the
 * spin button clears the rows if they have stopped, and the right row's cleared event refills all
 * three. A reward is then drawn, handed to the rows as their result, and the rows start one after
 * another. When the right row stops, the reward plays its feedback and the buttons return after a
 * pause. s_isSpinning blocks presses in between, while m_pendingReward marks a win still to be
 * shown; OnEnable resets both.
 */
#include "economy/timed/slot_machine_popup_controller.hpp"

#include "core/skins/skin_unlock_rule.hpp"
#include "core/utility/shuffle_extensions.hpp"
#include "core/device/device_button_component.hpp"
#include "economy/timed/slot_machine_reward.hpp"
#include "engine/log/log.hpp"
#include "engine/loop/world.hpp"
#include "gameplay/flow/level_end_flow.hpp"

namespace yolkrise {

namespace {

using RowEvent = vantrel::runtime::Event<>::Handler;

constexpr engine::Color kPressedColor{0.5f, 0.5f, 0.5f, 1.0f};
constexpr float kPressedTextY = -13.0f;

// RewardedVideoRequired does not count as off: the button keeps its available sprites and its
// animation, since pressing it asks for more rolls.
bool IsOff(SlotMachineState state) { return state == SlotMachineState::Disabled || state == SlotMachineState::DisabledAds; }

template <class C>
void Show(const engine::Ref<C>& ref, bool shown) {
  if (C* component = ref.Get()) component->GetGameObject().SetActive(shown);
}

}  // namespace

void SlotMachinePopupController::Awake() {
  BasePopupController::Awake();
  // The order matters: BuildRows takes index 2 as the right row, and the loops clear and start the
  // rows from left to right. A missing link is stored as null, so the loops check each row.
  m_slotRows = {m_slotRowLeft.Get(), m_slotRowMiddle.Get(), m_slotRowRight.Get()};
  if (auto* button = m_spinButton.Get()) button->OnClick().AddListener([this] { OnSpinButtonPressed(); });
  if (auto* button = m_closeButton.Get()) button->OnClick().AddListener([this] { OnCloseButtonPressed(); });
}

void SlotMachinePopupController::OnEnable() {
  // A popup that went away mid-spin never gave its buttons back.
  s_isSpinning = false;
  // A reward left from an interrupted spin would otherwise play its feedback on the next stop
  // event.
  m_pendingReward = nullptr;
  SlotMachineUtility::SetPopup(this);
  BorrowCoinsText();
  const SkinUnlockRuleHandle skin = SlotMachineUtility::CurrentSkinReward();
  const std::string skinKey = skin ? skin->PlayerSkinStoreItemKey() : std::string();
  SetPrizeSkinPreview(skin ? &skinKey : nullptr);
  // RemoveSlotItems clears a row even in mid-roll and raises no event, so the rows are filled
  // once, by the BuildRows call below. DestroySlotItems would skip a row that had not stopped.
  for (SlotRowController* row : m_slotRows)
    if (row) row->RemoveSlotItems();
  BuildRows();
  // Until the first spin the machine may be left at once.
  if (engine::ui::Button* spin = m_spinButton.Get()) spin->SetInteractable(true);
  ShowCloseButton(true);
  SetupSpinButtonWithState();
}

// The rows' own RollSlotItems routines belong to the rows and are not stopped here;
// RemoveSlotItems ends them when the popup is next enabled.
void SlotMachinePopupController::OnDisable() {
  StopRoutine(m_rows);
  StopRoutine(m_buttonsReturn);
  StopRoutine(m_backRearm);
  s_isSpinning = false;
}

void SlotMachinePopupController::OnDestroy() {
  // Through the links: the rows may be gone before their popup.
  for (const engine::Ref<SlotRowController>& ref : {m_slotRowLeft, m_slotRowMiddle, m_slotRowRight})
    if (SlotRowController* row = ref.Get())
      row->HandleSlotMachineStoppedRolling().Remove(RowEvent::Bind<&SlotMachinePopupController::HandleSlotMachineStoppedRolling>(this));
  if (SlotRowController* right = m_slotRowRight.Get())
    right->HandleSlotRowCleared().Remove(RowEvent::Bind<&SlotMachinePopupController::HandleSlotRowCleared>(this));
  SlotMachineUtility::ForgetPopup(this);
  BasePopupController::OnDestroy();
}

void SlotMachinePopupController::BorrowCoinsText() {
  engine::GameObject* coins = GetGameObject().GetWorld().FindGameObject("CoinsText");
  if (!coins) return;
  m_coinsText = coins;
  // Last under the popup: the counter is drawn over it.
  coins->GetTransform().SetParent(&GetTransform());
  coins->GetTransform().SetAsLastSibling();
}

// The skin icon and the coin exclude each other: a null key shows the coin, and a key shows the
// skin.
void SlotMachinePopupController::SetPrizeSkinPreview(const std::string* skinKey) {
  if (SkinPreviewImageComponent* preview = m_prizeSkinPreviewImage.Get()) {
    preview->GetGameObject().SetActive(skinKey != nullptr);
    if (skinKey) preview->ShowPlayerSkinIcon(*skinKey);
  }
  if (engine::GameObject* coin = m_coinIcon.Get()) coin->SetActive(skinKey == nullptr);
}

// Each row gets its own shuffle of the same models, so the three differ in order but can all stop
// on the same reward. The rows must be empty beforehand, because InstantiateSlotItems appends.
void SlotMachinePopupController::BuildRows() {
  const std::vector<const ISlotItemModel*> models = SlotMachineUtility::GetRewardInstancesForSlots();
  for (SlotRowController* row : m_slotRows)
    if (row) row->InstantiateSlotItems(vantrel::runtime::ShuffleExtensions::Shuffle(models));
  SlotRowController* right = m_slotRows[2];
  // BuildRows runs on each enable and after each clearing, but the handlers are added once. A
  // second HandleSlotRowCleared call for one clearing would put a double set of items in the rows.
  if (m_didSubscribeToLastRow || !right) return;
  right->HandleSlotMachineStoppedRolling().Add(RowEvent::Bind<&SlotMachinePopupController::HandleSlotMachineStoppedRolling>(this));
  right->HandleSlotRowCleared().Add(RowEvent::Bind<&SlotMachinePopupController::HandleSlotRowCleared>(this));
  m_didSubscribeToLastRow = true;
}

void SlotMachinePopupController::SetupSpinButtonLook() {
  const bool off = IsOff(SlotMachineUtility::State());
  if (engine::Animator* animator = m_spinButtonAnimator.Get()) animator->SetEnabled(!off);
  const engine::Sprite& sprite = off ? m_spinDisabledSprite : m_spinAvailableSprite;
  const engine::Sprite& pressed = off ? m_spinDisabledPressedSprite : m_spinAvailablePressedSprite;
  if (engine::ui::Image* image = m_spinButtonImage.Get()) image->SetSprite(sprite);
  if (engine::ui::Button* button = m_spinButton.Get()) {
    // The sprite state is read, changed and written back so that its other sprites keep their
    // values.
    engine::ui::SpriteState sprites = button->Sprites();
    sprites.pressedSprite = pressed;
    button->SetSprites(sprites);
  }
}

void SlotMachinePopupController::SetupSpinButtonText() {
  RichTextComponent* text = m_spinButtonText.Get();
  if (!text) return;
  switch (SlotMachineUtility::State()) {
    case SlotMachineState::Ready:
      text->SetLocalisedTextFormat(kReadyKey, {std::int64_t{SlotMachineUtility::AvailableRolls()}});
      break;
    case SlotMachineState::RewardedVideoRequired: text->SetLocalisedTextFormat(kWatchAdKey, {}); break;
    case SlotMachineState::Disabled:
    case SlotMachineState::DisabledAds: text->SetLocalisedTextFormat(kDisabledKey, {}); break;
  }
}

void SlotMachinePopupController::SetupSpinButtonWithState() {
  SetupSpinButtonLook();
  SetupSpinButtonText();
}

void SlotMachinePopupController::SetIdleAnimation(bool on) {
  if (IsOff(SlotMachineUtility::State())) return;
  if (engine::Animator* animator = m_spinButtonAnimator.Get()) animator->SetBool("IdleAnimation", on);
}

void SlotMachinePopupController::SetButtonsOn(bool on) {
  // The spin button comes back in every state, because pressing it is also how the player asks for
  // a video or dismisses a disabled machine.
  if (engine::ui::Button* spin = m_spinButton.Get()) spin->SetInteractable(on);
  // While the state is still Ready the close button stays hidden, so after a spin the player has
  // to go on spinning.
  ShowCloseButton(on && SlotMachineUtility::State() != SlotMachineState::Ready);
}

void SlotMachinePopupController::ShowCloseButton(bool shown) {
  Show(m_closeButton, shown);
  if (engine::ui::Button* close = m_closeButton.Get()) close->SetInteractable(shown);
}

void SlotMachinePopupController::OnSpinButtonPressed() {
  if (s_isSpinning) return;
  // Rows that have not rolled since they were filled ignore this call. After a finished spin the
  // right row is cleared last, so its event refills the rows when all three are empty, and Spin
  // finds fresh items.
  for (SlotRowController* row : m_slotRows)
    if (row) row->DestroySlotItems();
  switch (SlotMachineUtility::State()) {
    case SlotMachineState::Disabled:
    case SlotMachineState::DisabledAds: LevelEndFlow::DismissSlotMachineGame(); break;
    case SlotMachineState::RewardedVideoRequired: LevelEndFlow::HandleSlotMachineRVRollsRefreshButtonPressed(); break;
    case SlotMachineState::Ready: Spin(); break;
  }
}

void SlotMachinePopupController::Spin() {
  s_isSpinning = true;
  // Done while the state is still Ready, since SetIdleAnimation does nothing once the machine is
  // off.
  SetIdleAnimation(false);
  m_pendingReward = SlotMachineUtility::RollReward();
  bool rowsCanStop = m_pendingReward != nullptr;
  // A missing row is passed over, but the first row without an item for the reward ends the
  // search, and later rows are not asked.
  for (SlotRowController* row : m_slotRows)
    if (rowsCanStop && row) rowsCanStop = row->SetResultItemModel(*m_pendingReward);
  // Comes after the draw so that the label and sprites show the state and roll count the draw left
  // behind.
  SetupSpinButtonWithState();
  if (!rowsCanStop) {
    // Rows without a result would roll for ever with the buttons away.
    engine::Log::Warning("Slot machine: the spin drew nothing to stop on; the rows stay still");
    // The reward has already been drawn, so its feedback plays at once instead of waiting for a
    // stop event that will not come.
    if (m_pendingReward) m_pendingReward->RewardFeedback();
    m_pendingReward = nullptr;
    s_isSpinning = false;
    if (engine::ui::Button* spin = m_spinButton.Get()) spin->SetInteractable(true);
    // Shown whatever the state, unlike in SetButtonsOn, so the player can leave after a spin that
    // could not run.
    ShowCloseButton(true);
    return;
  }
  SetButtonsOn(false);
  m_rows = StartRoutine(StartRows());
}

// With a delay of 0.3 seconds the left row starts at 0, the middle one at 0.3 and the right one at
// 0.6. A missing row still takes up its delay.
engine::Routine SlotMachinePopupController::StartRows() {
  for (SlotRowController* row : m_slotRows) {
    // Started on the row, not on the popup, so that the row's StopAllRoutines can end it.
    if (row) row->StartRoutine(row->RollSlotItems());
    co_await engine::WaitForSeconds{kRowStartDelaySeconds};
  }
}

// Reached from the right row only. The pending reward is cleared after its feedback, so a repeated
// stop event neither shows the win twice nor restarts the wait for the buttons.
void SlotMachinePopupController::HandleSlotMachineStoppedRolling() {
  if (!m_pendingReward) return;
  m_pendingReward->RewardFeedback();
  m_pendingReward = nullptr;
  StopRoutine(m_buttonsReturn);
  m_buttonsReturn = StartRoutine(ReturnButtons());
}

engine::Routine SlotMachinePopupController::ReturnButtons() {
  co_await engine::WaitForSeconds{kButtonsReturnSeconds};
  // The flag is lowered together with the buttons' return; lowering it earlier would let a press
  // clear the rows while the win is still being shown.
  s_isSpinning = false;
  SetButtonsOn(true);
  SetIdleAnimation(true);
}

void SlotMachinePopupController::HandleSlotRowCleared() { BuildRows(); }

void SlotMachinePopupController::OnSpinButtonDown() {
  if (IsOff(SlotMachineUtility::State()) || s_isSpinning) return;
  if (engine::ui::Image* image = m_spinButtonImage.Get()) image->SetColor(kPressedColor);
  SetIdleAnimation(false);
  if (engine::ui::RectTransform* rect = m_spinButtonTextRectTransform.Get())
    rect->SetAnchoredPosition({rect->AnchoredPosition().x, kPressedTextY});
}

void SlotMachinePopupController::OnSpinButtonUp() {
  if (engine::ui::Image* image = m_spinButtonImage.Get()) image->SetColor(engine::Color::White());
  SetIdleAnimation(true);
}

void SlotMachinePopupController::OnCloseButtonPressed() {
  if (engine::GameObject* coins = m_coinsText.Get()) coins->SetActive(false);
  LevelEndFlow::DismissSlotMachineGame();
}

// Follows the rule of SetButtonsOn: the close button is the main control in exactly those states
// in which it returns after a spin.
engine::GameObject* SlotMachinePopupController::MainControl() const {
  engine::ui::Button* button = SlotMachineUtility::State() == SlotMachineState::Ready ? m_spinButton.Get() : m_closeButton.Get();
  return button ? ShownControl(&button->GetGameObject()) : nullptr;
}

void SlotMachinePopupController::OnBackButtonPressed() {
  const engine::ui::Button* close = m_closeButton.Get();
  if (close && close->GetGameObject().ActiveSelf() && close->Interactable()) {
    OnCloseButtonPressed();
    return;
  }
  // A press takes its handler away; the popup still stands, so it listens again.
  StopRoutine(m_backRearm);
  // Stopping the previous routine first leaves at most one re-arm pending, however often the key
  // is pressed.
  m_backRearm = StartRoutine(ListenToBackButtonAgain());
}

engine::Routine SlotMachinePopupController::ListenToBackButtonAgain() {
  co_await engine::NextFrame();
  if (auto* button = GetGameObject().GetComponent<vantrel::device::DeviceButtonComponent>()) button->EnableDeviceButtonListener();
}

}  // namespace yolkrise
