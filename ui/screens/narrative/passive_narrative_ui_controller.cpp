/*
 * Runs a two-speaker dialogue on one screen: enabling it fills the texts, queues the bubbles that
 * have a line in speaking order and starts a timed routine that shows them. The timed path, next
 * and skip share m_queue and the two routine handles, and they all end in EndDialogue, where
 * m_ended lets only the first arrival through. That flag also decides which control MainControl
 * offers and whether continue responds. Enabling the screen again resets the flag, the queue and
 * both routines, so the same object can play another dialogue.
 */
#include "ui/screens/narrative/passive_narrative_ui_controller.hpp"

#include <cmath>
#include <optional>

#include "core/config/shared_app_config.hpp"
#include "core/facades/passive_narrative_service.hpp"
#include "core/persistence/save_file_accessor.hpp"
#include "engine/log/log.hpp"
#include "engine/ui/html_color.hpp"
#include "engine/ui/rect_transform.hpp"
#include "gameplay/flow/game_flow_manager.hpp"
#include "ui/screens/screen_elements.hpp"

namespace yolkrise {

void SpeechBubbleController::PlayExitTransition() {
  if (engine::Animator* animator = m_animator.Get()) animator->Play(kExitState);
}

float PassiveNarrativeUIController::DisplayInterval() {
  const SharedAppConfig* config = SharedAppConfig::LocalConfig();
  // A missing config counts as 0 here, so it gives the 2 s default just as a configured 0 or -1
  // does, while 3.5 passes through unchanged.
  const float configured = config ? static_cast<float>(config->GameConfig.PassiveNarrativeDialogueDisplayIntervalInSeconds) : 0.0f;
  // A negative interval would show every bubble at once and end the dialogue in one frame.
  return std::abs(configured) < 1e-6f || configured < 0.0f ? kDefaultInterval : configured;
}

void PassiveNarrativeUIController::Awake() {
  // Each OnClick call adds one more listener, so binding in OnEnable instead would make a single
  // tap count several times after the screen is shown again.
  OnClick(m_nextDialogueButton, [this] { OnNextDialogueButtonPressed(); });
  OnClick(m_skipDialogueButton, [this] { OnSkipDialogueButtonPressed(); });
  OnClick(m_continueButton, [this] { OnContinueButtonPressed(); });
}

void PassiveNarrativeUIController::OnEnable() {
  m_queue.clear();
  m_ended = false;
  StopRoutine(m_displayRoutine);
  StopRoutine(m_nextRoutine);
  // Bubbles left up by the last dialogue would show before their turn.
  SetShown(m_playerSpeech, false);
  SetShown(m_nonPlayerSpeech, false);
  SetShown(m_continueButton, false);
  const std::string skin = SaveFileAccessor::CurrentPlayerSkinKey();
  // The order of these two calls is the order of the bubbles, because each part appends its own
  // bubble to m_queue.
  if (PassiveNarrativeService::ShouldShowDialogueForPlayerCharacterFirst(skin)) {
    SetUpPlayerPart(skin);
    SetUpNonPlayerPart(skin);
  } else {
    SetUpNonPlayerPart(skin);
    SetUpPlayerPart(skin);
  }
  // Recorded once both parts have read their lines and before the first bubble shows, so a player
  // who leaves early still has the dialogue counted as told.
  PassiveNarrativeService::SaveCurrentDialogueAsShown(skin);
  // The skip control stands while the dialogue runs, so that it can be pressed at all.
  ShowSkipControls(true);
  StartDisplay();
}

void PassiveNarrativeUIController::OnDestroy() {
  if (!IsRoutineRunning(m_displayRoutine)) return;
  StopRoutine(m_displayRoutine);
  engine::Log::Info(kStoppedLine);
}

engine::GameObject* PassiveNarrativeUIController::MainControl() const {
  return ShownControl(m_ended ? m_continueButton.Get() : m_skipDialogueButton.Get());
}

// Without a line the bubble is not queued and its texts stay as they were, but the name plate is
// tinted either way.
void PassiveNarrativeUIController::SetUpPlayerPart(const std::string& skin) {
  if (const std::optional<std::string> line = PassiveNarrativeService::PlayerCharacterDialogue(skin)) {
    WriteText(m_playerName, PassiveNarrativeService::PlayerCharacterNameForDialogue(skin));
    WriteText(m_playerDialogue, *line);
    Enqueue(m_playerSpeech);
  }
  TintPlate(m_playerNamePlate, PassiveNarrativeService::PlayerNamePlateHexColorStringForPlayerSkin(skin));
}

void PassiveNarrativeUIController::SetUpNonPlayerPart(const std::string& skin) {
  if (const std::optional<std::string> line = PassiveNarrativeService::NonPlayerCharacterDialogue(skin)) {
    WriteText(m_nonPlayerName, PassiveNarrativeService::NonPlayerCharacterNameForDialogue(skin));
    WriteText(m_nonPlayerDialogue, *line);
    Enqueue(m_nonPlayerSpeech);
  }
  TintPlate(m_nonPlayerNamePlate, PassiveNarrativeService::NonPlayerNamePlateHexColorStringForPlayerSkin(skin));
  const std::string npc = PassiveNarrativeService::NonPlayerSkinIDForPlayerSkin(skin);
  engine::GameObject* bubble = m_nonPlayerSpeechBubble.Get();
  if (npc.empty() || !bubble) return;
  // King Spiky stands taller than the other characters, so his bubble sits higher.
  const float y = npc == kKingSpikySkinID ? kKingSpikyBubbleY : kOtherBubbleY;
  // Only the height changes; x, and z for an object without a RectTransform, are carried over from
  // the current position.
  if (auto* rect = bubble->GetComponent<engine::ui::RectTransform>()) {
    const engine::Vec2 at = rect->AnchoredPosition();
    rect->SetAnchoredPosition({at.x, y});
  } else {
    const engine::Vec3 at = bubble->GetTransform().LocalPosition();
    bubble->GetTransform().SetLocalPosition({at.x, y, at.z});
  }
}

// The queue holds a bubble at most once, so if both speakers refer to the same component it gets
// one turn rather than two.
void PassiveNarrativeUIController::Enqueue(const engine::Ref<SpeechBubbleController>& bubble) {
  if (!bubble.Get()) return;
  for (const auto& queued : m_queue)
    if (queued.Get() == bubble.Get()) return;
  m_queue.push_back(bubble);
}

void PassiveNarrativeUIController::TintPlate(const engine::Ref<engine::ui::Image>& plate, const std::string& htmlColour) {
  engine::ui::Image* image = plate.Get();
  if (!image || htmlColour.empty()) return;
  if (const std::optional<engine::Color> colour = engine::ui::ParseHtmlColor(htmlColour)) {
    image->SetColor(*colour);
    return;
  }
  // A colour that does not read keeps the plate's own colour.
  if (m_badColoursLogged.insert(htmlColour).second)
    engine::Log::Warning("The name plate colour \"" + htmlColour + "\" is no HTML colour; the plate keeps its colour");
}

void PassiveNarrativeUIController::ShowSkipControls(bool shown) {
  SetShown(m_skipDialogueText, shown);
  SetShown(m_skipDialogueButton, shown);
  SetShown(m_nextDialogueButton, shown);
}

void PassiveNarrativeUIController::StartDisplay() { m_displayRoutine = StartRoutine(DisplayRoutine()); }

void PassiveNarrativeUIController::Activate(SpeechBubbleController* bubble) {
  if (bubble) bubble->GetGameObject().SetActive(true);
}

engine::Routine PassiveNarrativeUIController::DisplayRoutine() {
  // The loop walks a copy because m_queue can change while the routine is suspended, and erasing
  // from a vector invalidates iterators into it.
  const std::vector<engine::Ref<SpeechBubbleController>> snapshot = m_queue;
  const float interval = DisplayInterval();
  for (const auto& bubble : snapshot) {
    Activate(bubble.Get());
    // The wait also follows the last bubble to leave time to read it: two bubbles at 2 s appear at
    // 0 s and 2 s, and the dialogue ends at 4 s. An empty queue skips the loop and ends at once.
    co_await engine::WaitForSeconds{interval};
  }
  // This routine ends here by itself: it must not be stopped from within.
  m_displayRoutine = {};
  EndDialogue();
}

void PassiveNarrativeUIController::OnNextDialogueButtonPressed() {
  if (m_ended) return;
  // A second tap during the short wait after the last bubble replaces that routine; the new one
  // finds the queue empty and ends the dialogue immediately.
  StopRoutine(m_nextRoutine);
  m_nextRoutine = StartRoutine(NextRoutine());
}

engine::Routine PassiveNarrativeUIController::NextRoutine() {
  StopRoutine(m_displayRoutine);
  if (m_queue.empty()) {
    EndDialogue();
    co_return;
  }
  // Drops the front bubble and restarts the display from the one behind it. With two queued, the
  // first tap brings up the second bubble with a full interval of its own, and the second tap
  // empties the queue and ends after kLastBubbleWait.
  m_queue.erase(m_queue.begin());
  if (m_queue.empty()) {
    co_await engine::WaitForSeconds{kLastBubbleWait};
    EndDialogue();
    co_return;
  }
  StartDisplay();
}

void PassiveNarrativeUIController::OnSkipDialogueButtonPressed() {
  if (m_ended) return;
  // A pending next routine has to go first, or it would go on working on the queue after the skip.
  StopRoutine(m_nextRoutine);
  for (const auto& bubble : m_queue) Activate(bubble.Get());
  EndDialogue();
}

void PassiveNarrativeUIController::EndDialogue() {
  if (m_ended) return;
  // Set before anything else, so that a call coming back in from the steps below returns at the
  // guard and the game flow is told once.
  m_ended = true;
  StopRoutine(m_displayRoutine);
  ShowSkipControls(false);
  SetShown(m_continueButton, true);
  GameFlowManager::HandleDialogueEnd();
}

void PassiveNarrativeUIController::OnContinueButtonPressed() {
  if (!m_ended) return;
  if (IGameUI* ui = GameFlowManager::GameUI())
    ui->SwapUI(UIType::PassiveNarrative,
               GameFlowManager::CurrentGameType() == GameType::MiniGame ? UIType::LevelEndMini : UIType::LevelEnd);
}

}  // namespace yolkrise
