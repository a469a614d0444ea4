#pragma once

#include <set>
#include <string>
#include <vector>

#include "core/runtime/vantrel_behaviour.hpp"
#include "engine/animation/animator.hpp"
#include "engine/object/game_object.hpp"
#include "engine/object/ref.hpp"
#include "engine/routine/routine.hpp"
#include "engine/ui/image.hpp"
#include "gameplay/screens/base_ui_controller.hpp"
#include "ui/components/base_text_component.hpp"
#include "ui/screens/main_control.hpp"

namespace yolkrise {

/// One speech bubble of the narrative screen; its exit is an animator state.
class SpeechBubbleController : public vantrel::runtime::VantrelBehaviour {
  ENGINE_COMPONENT("SpeechBubbleController")
 public:
  static constexpr const char* kExitState = "PassiveNarrative_exit";
  void PlayExitTransition();

  template <class V>
  friend void Fields(V& v, SpeechBubbleController& c) {
    v("_Animator", c.m_animator);
  }

 private:
  engine::Ref<engine::Animator> m_animator;
};

/// The screen after a won level on which the player's character and a narrative character
/// say their lines: the two bubbles appear one per interval, next brings the following one at
/// once and skip shows them all. Opening it records the dialogue as told. The skip control
/// stands while the dialogue runs; at its end the continue control takes the player back to
/// the level end.
class PassiveNarrativeUIController final : public BaseUIController, public IMainControlScreen {
  ENGINE_COMPONENT("PassiveNarrativeUIController")
 public:
  static constexpr float kDefaultInterval = 2.0f;
  static constexpr float kLastBubbleWait = 0.1f;
  static constexpr float kKingSpikyBubbleY = 38.0f;
  static constexpr float kOtherBubbleY = -28.0f;
  static constexpr const char* kKingSpikySkinID = "player.kingspiky";
  static constexpr const char* kStoppedLine = "=-=-=-=-=-=->>>> DIALOGUE DISPLAY ROUTINE STOPPED!";

  /// The skip control while the dialogue runs, the continue control after it.
  engine::GameObject* MainControl() const override;

  void OnNextDialogueButtonPressed();
  void OnSkipDialogueButtonPressed();
  /// Back to the level end once the dialogue has ended.
  void OnContinueButtonPressed();

  /// The configured interval between two bubbles; 2 s when it is zero.
  static float DisplayInterval();
  bool IsDialogueEnded() const { return m_ended; }
  std::size_t QueuedBubbleCount() const { return m_queue.size(); }

  template <class V>
  friend void Fields(V& v, PassiveNarrativeUIController& c) {
    Fields(v, static_cast<BaseUIController&>(c));
    v("_PlayerSpeech", c.m_playerSpeech);
    v("_NonPlayerSpeech", c.m_nonPlayerSpeech);
    v("_PlayerName", c.m_playerName);
    v("_PlayerDialogue", c.m_playerDialogue);
    v("_NonPlayerName", c.m_nonPlayerName);
    v("_NonPlayerDialogue", c.m_nonPlayerDialogue);
    v("_PlayerNamePlate", c.m_playerNamePlate);
    v("_NonPlayerNamePlate", c.m_nonPlayerNamePlate);
    v("_NonPlayerSpeechBubble", c.m_nonPlayerSpeechBubble);
    v("_SkipDialogueText", c.m_skipDialogueText);
    v("_SkipDialogueButton", c.m_skipDialogueButton);
    v("_NextDialogueButton", c.m_nextDialogueButton);
    v("_ContinueButton", c.m_continueButton);
  }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  void SetUpPlayerPart(const std::string& skin);
  void SetUpNonPlayerPart(const std::string& skin);
  void Enqueue(const engine::Ref<SpeechBubbleController>& bubble);
  void TintPlate(const engine::Ref<engine::ui::Image>& plate, const std::string& htmlColour);
  void ShowSkipControls(bool shown);
  void StartDisplay();
  engine::Routine DisplayRoutine();
  engine::Routine NextRoutine();
  /// Ends the dialogue once: the display stops and the game flow is told.
  void EndDialogue();
  static void Activate(SpeechBubbleController* bubble);

  engine::Ref<SpeechBubbleController> m_playerSpeech;
  engine::Ref<SpeechBubbleController> m_nonPlayerSpeech;
  engine::Ref<BaseTextComponent> m_playerName;
  engine::Ref<BaseTextComponent> m_playerDialogue;
  engine::Ref<BaseTextComponent> m_nonPlayerName;
  engine::Ref<BaseTextComponent> m_nonPlayerDialogue;
  engine::Ref<engine::ui::Image> m_playerNamePlate;
  engine::Ref<engine::ui::Image> m_nonPlayerNamePlate;
  engine::Ref<engine::GameObject> m_nonPlayerSpeechBubble;
  engine::Ref<engine::GameObject> m_skipDialogueText;
  engine::Ref<engine::GameObject> m_skipDialogueButton;
  engine::Ref<engine::GameObject> m_nextDialogueButton;
  engine::Ref<engine::GameObject> m_continueButton;

  std::vector<engine::Ref<SpeechBubbleController>> m_queue;
  engine::RoutineHandle m_displayRoutine;
  engine::RoutineHandle m_nextRoutine;
  bool m_ended = false;
  std::set<std::string> m_badColoursLogged;
};

}  // namespace yolkrise
