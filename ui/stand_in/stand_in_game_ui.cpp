#include "ui/stand_in/stand_in_game_ui.hpp"

#include <algorithm>

#include "engine/input/input_system.hpp"
#include "engine/loop/world.hpp"
#include "engine/object/game_object.hpp"
#include "engine/render/text_renderer.hpp"
#include "gameplay/flow/game_flow_manager.hpp"
#include "gameplay/score/score_utility.hpp"

namespace yolkrise {

namespace {
constexpr engine::Vec3 kTextPosition{0.5f, 0.8f, 0.0f};  // screen space: top middle
constexpr int kFontSize = 28;
}  // namespace

void StandInGameUI::Awake() {
  auto& text = GetGameObject().AddComponent<engine::TextRenderer>();
  text.SetSpace(engine::TextSpace::Screen);
  text.SetFontSize(kFontSize);
  text.SetSortingOrder(1000);
  GetTransform().SetPosition(kTextPosition);
  m_text = &text;
  GameFlowManager::SetGameUI(this);
}

void StandInGameUI::HideUI(UIType type) {
  if (m_shown == type) m_shown = UIType::Unset;
}

void StandInGameUI::SwapUI(UIType from, UIType to) {
  HideUI(from);
  // A screen shown over another (the narrative over the level end) keeps the level end's offer.
  if (to == UIType::PassiveNarrative && m_shown == UIType::LevelEnd) return;
  m_shown = to;
}

std::string StandInGameUI::Text() const {
  const std::string score = "score " + std::to_string(ScoreUtility::CurrentScore());
  switch (m_shown) {
    case UIType::Title: return kTitleText;
    case UIType::Gameplay: return score;
    case UIType::GameOver:
      return "score " + std::to_string(GameFlowManager::ScoreAtDeath()) + "\n" + kGameOverText;
    case UIType::LevelEnd:
    case UIType::LevelEndMini:
    case UIType::PassiveNarrative: return score + "\n" + kLevelEndText;
    default: return {};
  }
}

void StandInGameUI::Update() {
  if (WasTapped()) HandleTap();
  if (engine::TextRenderer* text = m_text.Get()) {
    std::string shown = Text();
    if (shown != text->Text()) text->SetText(std::move(shown));
  }
}

bool StandInGameUI::WasTapped() const {
  const engine::InputSystem* input = GetGameObject().GetWorld().GetSystem<engine::InputSystem>();
  if (!input) return false;
  const auto& touches = input->Touches();
  return input->GetKeyDown(engine::KeyCode::Space) ||
         std::any_of(touches.begin(), touches.end(), [](const engine::Touch& t) { return t.phase == engine::TouchPhase::Began; });
}

void StandInGameUI::HandleTap() {
  switch (m_shown) {
    case UIType::Title:
      GameFlowManager::HandleStartButtonPressed(true);
      break;
    case UIType::GameOver:
      GameFlowManager::SetPreviousGameType(GameFlowManager::CurrentGameType());
      GameFlowManager::HandleRestartButtonPressed();
      break;
    case UIType::LevelEnd:
    case UIType::LevelEndMini:
    case UIType::PassiveNarrative:
      GameFlowManager::SetPreviousGameType(GameFlowManager::CurrentGameType());
      GameFlowManager::HandleNextLevelButtonPressed();
      break;
    default:
      break;
  }
}

}  // namespace yolkrise
