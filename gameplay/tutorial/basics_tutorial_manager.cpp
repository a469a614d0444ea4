#include "gameplay/tutorial/basics_tutorial_manager.hpp"

#include "core/facades/localisation_service.hpp"
#include "core/settings/settings_store_utility.hpp"
#include "engine/render/text_renderer.hpp"
#include "engine/loop/world.hpp"
#include "engine/statics/static_reset.hpp"
#include "gameplay/camera/camera_bounds_helper.hpp"
#include "gameplay/camera/render_camera_component.hpp"
#include "gameplay/game_state/run_reports.hpp"
#include "gameplay/parallax/parallax_utility.hpp"
#include "gameplay/player/player_controller.hpp"

namespace yolkrise {

BasicsTutorialManager* BasicsTutorialManager::Manager() { return s_manager.Get(); }

void BasicsTutorialManager::Reset() {
  s_manager.Reset();
  s_isShowingTutorial = false;
}

void BasicsTutorialManager::Awake() { s_manager = this; }

void BasicsTutorialManager::Start() {
  m_shouldShowTutorial = !vantrel::SettingsStoreUtility::GetBool(kSettingsKey, false);
}

void BasicsTutorialManager::ShowTutorial(PlayerController* player, engine::Vec2 position) {
  if (!m_tutorialObject || !m_shouldShowTutorial) return;
  m_player = player;
  m_pendingPosition = position;
  if (m_skinLoaded) ForceShowTutorial(position);
  else m_showPending = true;
}

void BasicsTutorialManager::OnPlayerSkinLoaded() {
  m_skinLoaded = true;
  if (m_showPending) ShowTutorial(m_player.Get(), m_pendingPosition);
}

void BasicsTutorialManager::ForceShowTutorial(engine::Vec2 position) {
  engine::GameObject* hint = m_tutorialObject.Get();
  if (!hint) return;
  s_isShowingTutorial = true;
  hint->GetTransform().SetPosition(VisibleHintPosition(position));
  LocaliseHint();
  if (!m_hintTextKey.empty() && !m_followingLanguage) {
    LocalisationService::LanguageChanged().Add(LanguageHandler());
    m_followingLanguage = true;
  }
  hint->SetActive(true);
  SetPlayerRendererActive(false);
  ParallaxUtility::EnableParallax(false);
  RunReports::TutorialShown.Raise();
}

BasicsTutorialManager::LanguageChangedHandler BasicsTutorialManager::LanguageHandler() {
  return LanguageChangedHandler::Bind<&BasicsTutorialManager::OnLanguageChanged>(this);
}

void BasicsTutorialManager::OnLanguageChanged(const std::string&) { LocaliseHint(); }

void BasicsTutorialManager::LocaliseHint() {
  engine::GameObject* hint = m_tutorialObject.Get();
  if (hint && !m_hintTextKey.empty())
    if (auto* text = hint->GetComponent<engine::TextRenderer>()) text->SetText(LocalisationService::Localise(m_hintTextKey));
}

void BasicsTutorialManager::StopFollowingLanguage() {
  if (!m_followingLanguage) return;
  LocalisationService::LanguageChanged().Remove(LanguageHandler());
  m_followingLanguage = false;
}

void BasicsTutorialManager::OnDestroy() { StopFollowingLanguage(); }

void BasicsTutorialManager::HideTutorial() {
  // A show still waiting for the skin is dropped too: otherwise a run started before the
  // skin finished loading would get the hint, and lose the bird's sprite, in mid-flight.
  m_showPending = false;
  engine::GameObject* hint = m_tutorialObject.Get();
  if (!hint || !s_isShowingTutorial) return;
  s_isShowingTutorial = false;
  StopFollowingLanguage();
  hint->SetActive(false);
  SetPlayerRendererActive(true);
  ParallaxUtility::EnableParallax(true);
  RunReports::TutorialHidden.Raise();
}

void BasicsTutorialManager::CompleteTutorial() {
  if (!m_shouldShowTutorial) return;
  m_shouldShowTutorial = false;
  vantrel::SettingsStoreUtility::SetBool(kSettingsKey, true);
}

const PlayerController* BasicsTutorialManager::HintedPlayer() const {
  // A level trigger can show the hint before any level-start show kept a bird: the scene's
  // one bird is the one the hint stands in for then.
  return m_player ? m_player.Get() : GetGameObject().GetWorld().FindObjectOfType<PlayerController>();
}

engine::Vec3 BasicsTutorialManager::VisibleHintPosition(engine::Vec2 position) const {
  const engine::Vec3 asked{m_offset.x + position.x, m_offset.y + position.y, m_offset.z};
  // The hint stands in for the hidden bird, so it must be seen: a place outside the view
  // gives way to one just above the bird.
  const engine::Camera* camera = RenderCameraComponent::MainCamera();
  const PlayerController* player = HintedPlayer();
  if (!camera || !player || CameraBoundsHelper::IsPointInsideCameraBounds(camera, asked)) return asked;
  const engine::Vec3 bird = player->GetTransform().Position();
  return {bird.x, bird.y + kHeightAboveBird, m_offset.z};
}

void BasicsTutorialManager::SetPlayerRendererActive(bool active) {
  const PlayerController* player = HintedPlayer();
  if (engine::GameObject* renderer = player ? player->MainRenderer() : nullptr) renderer->SetActive(active);
}

namespace {

// Each test starts with the tutorial not yet shown.
const engine::StaticReset kReset{&BasicsTutorialManager::Reset};

}  // namespace

}  // namespace yolkrise
