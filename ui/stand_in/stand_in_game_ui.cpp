#include "ui/stand_in/stand_in_game_ui.hpp"

#include <algorithm>

#include "engine/input/input_system.hpp"
#include "engine/loop/world.hpp"
#include "engine/object/game_object.hpp"
#include "engine/render/text_renderer.hpp"
#include "gameplay/flow/game_flow_manager.hpp"
#include "gameplay/game_state/game_state_utility.hpp"
#include "gameplay/flow/i_game_scene.hpp"
#include "gameplay/scenes/base_scene_manager.hpp"
#include "gameplay/score/score_utility.hpp"
#include "ui/stand_in/stand_in_title_ui.hpp"

namespace yolkrise {

namespace {
constexpr engine::Vec3 kTextPosition{0.5f, 0.8f, 0.0f};  // screen space: top middle
constexpr int kFontSize = 28;
// The scene's title screen, when it is a stand-in one, decides whether the title offers its
// tap to start; without one it always does.
bool TitleOffersTapToStart() {
  const IGameScene* scene = GameFlowManager::GameScene();
  const auto* title = scene ? dynamic_cast<const StandInTitleUI*>(scene->TitleScreenUIController()) : nullptr;
  return !title || title->IsTapToStartShown();
}
}  // namespace

void StandInGameUI::Awake() {
  auto& text = GetGameObject().AddComponent<engine::TextRenderer>();
  text.SetSpace(engine::TextSpace::Screen);
  text.SetFontSize(kFontSize);
  text.SetSortingOrder(1000);
  GetTransform().SetPosition(kTextPosition);
  m_text = &text;
}

UIType StandInGameUI::Shown() const {
  const auto* scene = dynamic_cast<const BaseSceneManager*>(GameFlowManager::GameUI());
  const UIType current = scene ? scene->CurrentUIType() : UIType::Unset;
  // A level is opened on its title; the scene records a screen from its first switch on.
  if (current == UIType::Unset && GameStateUtility::State == GameState::Idle) return UIType::Title;
  // The narrative shows over the level end, which keeps its offer.
  if (current == UIType::PassiveNarrative) return UIType::LevelEnd;
  return current;
}

std::string StandInGameUI::Text() const {
  const std::string score = "score " + std::to_string(ScoreUtility::CurrentScore());
  switch (Shown()) {
    case UIType::Title: return TitleOffersTapToStart() ? kTitleText : std::string();
    case UIType::Gameplay: return score;
    case UIType::GameOver:
      return "score " + std::to_string(GameFlowManager::ScoreAtDeath()) + "\n" + kGameOverText;
    case UIType::LevelEnd:
    case UIType::LevelEndMini: return score + "\n" + kLevelEndText;
    default: return {};
  }
}

void StandInGameUI::Update() {
  const UIType shown = Shown();
  if (shown != m_tappedOn) m_tappedOn = UIType::Unset;
  if (m_tappedOn == UIType::Unset && WasTapped()) HandleTap(shown);
  if (engine::TextRenderer* text = m_text.Get()) {
    std::string line = Text();
    if (line != text->Text()) text->SetText(std::move(line));
  }
}

bool StandInGameUI::WasTapped() const {
  const engine::InputSystem* input = GetGameObject().GetWorld().GetSystem<engine::InputSystem>();
  if (!input) return false;
  const auto& touches = input->Touches();
  return input->GetKeyDown(engine::KeyCode::Space) ||
         std::any_of(touches.begin(), touches.end(), [](const engine::Touch& t) { return t.phase == engine::TouchPhase::Began; });
}

void StandInGameUI::HandleTap(UIType shown) {
  switch (shown) {
    case UIType::Title:
      if (TitleOffersTapToStart()) GameFlowManager::HandleStartButtonPressed(true);
      return;  // the title stays the title while input is off, and may be tapped again
    case UIType::GameOver:
      GameFlowManager::SetPreviousGameType(GameFlowManager::CurrentGameType());
      GameFlowManager::HandleRestartButtonPressed();
      break;
    case UIType::LevelEnd:
    case UIType::LevelEndMini:
      GameFlowManager::SetPreviousGameType(GameFlowManager::CurrentGameType());
      GameFlowManager::HandleNextLevelButtonPressed();
      break;
    default:
      return;
  }
  m_tappedOn = shown;
}

}  // namespace yolkrise
