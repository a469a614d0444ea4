/*
 * Loads skins into the bird's and the house's displays in routines, and passes a newly shown
 * player skin on to whatever must match it. The end of start-up, heard while enabled, loads the
 * saved skin; later loads come from the Change methods or from remote skins arriving. Player loads
 * all run through SetPlayerSkinAsync. The Change methods write the current key when asked, before
 * the load has ended.
 */
#include "gameplay/skins/gameplay_manager_component.hpp"

#include "core/facades/house_progression_utility.hpp"
#include "core/persistence/save_file_accessor.hpp"
#include "core/runtime/game_manager_facade.hpp"
#include "core/scene_loading/loading_visualiser_canvas_component.hpp"
#include "core/skins/player_skin_database_service.hpp"
#include "engine/platform/screen.hpp"
#include "gameplay/bullets/bullet_pool_utility.hpp"
#include "gameplay/game_state/game_state_utility.hpp"
#include "gameplay/game_state/run_reports.hpp"
#include "gameplay/eggs/egg_pool_utility.hpp"
#include "gameplay/ghosts/player_ghost_utility.hpp"
#include "gameplay/tutorial/basics_tutorial_manager.hpp"

namespace yolkrise {

namespace {
using RemoteSkinsObserver = vantrel::observing::Observer<RemoteSkinsAddedMessage>;
}  // namespace

void GameplayManagerComponent::OnEnable() {
  vantrel::runtime::GameManagerFacade::InitialisationComplete::Add(
      CompletionHandler::Bind<&GameplayManagerComponent::HandleInitialisationComplete>(this));
  RemoteSkinsAddedMessage::AddObserver(RemoteSkinsObserver::Bind<&GameplayManagerComponent::HandleRemoteSkinsAdded>(this));
}

void GameplayManagerComponent::OnDisable() {
  vantrel::runtime::GameManagerFacade::InitialisationComplete::Remove(
      CompletionHandler::Bind<&GameplayManagerComponent::HandleInitialisationComplete>(this));
  RemoteSkinsAddedMessage::RemoveObserver(RemoteSkinsObserver::Bind<&GameplayManagerComponent::HandleRemoteSkinsAdded>(this));
}

void GameplayManagerComponent::HandleInitialisationComplete(vantrel::runtime::GameManagerComponent& /*manager*/) {
  engine::Screen::SetNeverSleeps(true);
  StartRoutine(LoadStartingSkin());
}

// The steps run one after another: the skin load ends, then the loading visualiser completes, and
// only then is the house shown, or kept hidden while the tutorial is showing.
engine::Routine GameplayManagerComponent::LoadStartingSkin() {
  co_await SetPlayerSkinAsync(SaveFileAccessor::CurrentPlayerSkinKey());
  co_await vantrel::runtime::LoadingVisualiserCanvasComponent::Complete();
  EnableHouseDisplay(!BasicsTutorialManager::IsShowingTutorial());
}

void GameplayManagerComponent::HandleRemoteSkinsAdded(const RemoteSkinsAddedMessage& /*message*/) {
  const vantrel::runtime::SkinnableDisplayComponent* display = PlayerDisplay.Display.Get();
  // A bird that already shows a skin keeps it; new remote skins matter only when the earlier load
  // left the display empty.
  if (display && display->CurrentDisplay()) return;
  if (GameStateUtility::State == GameState::Idle)
    StartRoutine(SetPlayerSkinAsync(SaveFileAccessor::CurrentPlayerSkinKey()));
  else
    RunReports::PlayerSkinReloadDeferred.Raise();  // the game flow loads it at the next level load
}

void GameplayManagerComponent::ChangeHouseSkin(std::string_view key) {
  if (key.empty()) return;
  // Set before the load starts, so NeedToLoadHouseAsset already answers false for this key while
  // the house is still loading.
  m_currentHouseSkinKey = std::string(key);
  // The routine gets its own string, since the caller's view may be gone by the time it resumes.
  StartRoutine(LoadHouseSkin(std::string(key)));
}

engine::Routine GameplayManagerComponent::LoadHouseSkin(std::string key) {
  // The shared pointer stays in the routine's frame and keeps the skin alive while the display
  // loads from the raw pointer.
  const std::shared_ptr<const YolkriseSkinnableObject> skin = HouseProgressionUtility::FindHouseSkin(key);
  co_await HouseDisplay.LoadDisplayAsync(skin.get());
}

// Empty without a display, before a house is shown, or when the house gives no position.
std::optional<engine::Vec3> GameplayManagerComponent::PlayerStartPosition() const {
  const vantrel::runtime::SkinnableDisplayComponent* display = HouseDisplay.Display.Get();
  const engine::GameObject* house = display ? display->CurrentDisplay() : nullptr;
  return house ? HouseProgressionUtility::PlayerStartPosition(*house) : std::nullopt;
}

void GameplayManagerComponent::ChangePlayerSkin(std::string_view key, bool force) {
  // Force skips both tests, so even an empty key gets through and becomes current.
  if (!force && (key.empty() || m_currentPlayerSkinKey == key)) return;
  m_currentPlayerSkinKey = std::string(key);
  StartRoutine(SetPlayerSkinAsync(std::string(key)));
}

engine::Routine GameplayManagerComponent::SetPlayerSkinAsync(std::string key) {
  const std::shared_ptr<const YolkriseSkinnableObject> skin = PlayerSkinDatabaseService::Find(key);
  co_await PlayerDisplay.LoadDisplayAsync(skin.get());
  const vantrel::runtime::SkinnableDisplayComponent* display = PlayerDisplay.Display.Get();
  engine::GameObject* shown = display ? display->CurrentDisplay() : nullptr;
  // With nothing shown, the animation, eggs, bullets, ghosts and tutorial are all left as they
  // were.
  if (!shown) co_return;
  if (PlayerAnimationHandler* animation = AnimationHandler.Get()) animation->OnPlayerSkinLoaded(shown);
  EggPoolUtility::ChangeEggSkins(key);
  BulletPoolUtility::ChangeBulletSkin(key);
  PlayerGhostUtility::ClearPlayerGhosts();
  if (BasicsTutorialManager* tutorial = BasicsTutorialManager::Manager()) tutorial->OnPlayerSkinLoaded();
}

void GameplayManagerComponent::EnableYolkriseHead(bool on) {
  if (engine::GameObject* head = YolkriseHead.Get()) head->SetActive(on);
}

void GameplayManagerComponent::EnableHouseDisplay(bool on) {
  // With a forced value of false, a call with true still hides the house; the requested value is
  // not remembered for later.
  const bool shown = m_houseDisplayForced ? m_forcedHouseDisplayValue : on;
  if (vantrel::runtime::SkinnableDisplayComponent* display = HouseDisplay.Display.Get())
    display->GetGameObject().SetActive(shown);
}

void GameplayManagerComponent::ForceEnableHouseDisplay(bool force, bool value) {
  m_houseDisplayForced = force;
  m_forcedHouseDisplayValue = value;
  // Runs after both fields are set. When force is false the value passes as an ordinary request,
  // so lifting the force also decides what is shown now.
  EnableHouseDisplay(value);
}

// Gives the zero vector without a display, which a caller cannot tell from a bird at the origin.
engine::Vec3 GameplayManagerComponent::PlayerPosition() const {
  const vantrel::runtime::SkinnableDisplayComponent* display = PlayerDisplay.Display.Get();
  return display ? display->GetTransform().Position() : engine::Vec3{};
}

}  // namespace yolkrise
