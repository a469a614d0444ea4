/*
 * Reports the level end's position and the head's crossings through RunReports, and sets up the
 * house and the narrative character. Start makes the first report and setup, Update reports later
 * moves, and a newly equipped skin reruns the character setup. The house subscription lasts from
 * Awake to OnDestroy, while the skin observer is registered only while the component is enabled.
 * The house and character references may be null, and the steps that need them are then skipped.
 */
#include "gameplay/level_pieces/level_end_trigger_controller.hpp"

#include <memory>
#include <string>

#include "core/facades/house_progression_utility.hpp"
#include "core/facades/passive_narrative_service.hpp"
#include "core/persistence/save_file_accessor.hpp"
#include "core/skins/player_skin_database_service.hpp"
#include "engine/object/game_object.hpp"
#include "engine/physics/collider2d.hpp"
#include "gameplay/collision/tagged_object.hpp"
#include "gameplay/game_state/game_state_utility.hpp"
#include "gameplay/game_state/run_reports.hpp"

namespace yolkrise {

void LevelEndTriggerController::Awake() {
  if (vantrel::runtime::SkinnableDisplayComponent* house = m_houseDisplay.Get())
    house->CurrentSkinDidFinishedLoading().Add(HouseLoaded::Bind<&LevelEndTriggerController::HandleHouseDisplayLoaded>(this));
}

void LevelEndTriggerController::OnDestroy() {
  if (vantrel::runtime::SkinnableDisplayComponent* house = m_houseDisplay.Get())
    house->CurrentSkinDidFinishedLoading().Remove(HouseLoaded::Bind<&LevelEndTriggerController::HandleHouseDisplayLoaded>(this));
}

void LevelEndTriggerController::OnEnable() {
  PlayerSkinEquippedMessage::AddObserver(SkinEquipped::Bind<&LevelEndTriggerController::HandleSkinEquipped>(this));
}

void LevelEndTriggerController::OnDisable() {
  PlayerSkinEquippedMessage::RemoveObserver(SkinEquipped::Bind<&LevelEndTriggerController::HandleSkinEquipped>(this));
}

void LevelEndTriggerController::Start() {
  // Stored before the first report, so that Update raises again only after a move.
  m_reportedPosition = GetTransform().Position();
  RunReports::LevelEndPlaced.Raise(GetGameObject());
  StartRoutine(SetupLevelEndCharacterRoutine());
}

void LevelEndTriggerController::Update() {
  const engine::Vec3 position = GetTransform().Position();
  // The comparison is exact: the smallest change on one axis counts as a move, and a level end
  // standing still raises nothing.
  if (position.x == m_reportedPosition.x && position.y == m_reportedPosition.y && position.z == m_reportedPosition.z) return;
  m_reportedPosition = position;
  RunReports::LevelEndPlaced.Raise(GetGameObject());
}

void LevelEndTriggerController::OnTriggerEnter2D(engine::Collider2D& other) {
  const ITaggedObject* tagged = other.GetGameObject().GetComponent<ITaggedObject>();
  if (!tagged || !tagged->HasTag(ObjectTag::PlayerHead)) return;
  // Every entry of the head is handed over: the game flow knows whether it ends a game (a
  // challenge's dead bird is carried here and still wins).
  RunReports::PlayerCrossedLevelEnd.Raise();
}

void LevelEndTriggerController::HandleHouseDisplayLoaded() {
  const vantrel::runtime::SkinnableDisplayComponent* house = m_houseDisplay.Get();
  // The event carries no object, so the loaded display is fetched here; without one nothing is
  // passed on.
  if (engine::GameObject* shown = house ? house->CurrentDisplay() : nullptr) HouseProgressionUtility::HandleLevelEndHouseLoaded(*shown);
}

void LevelEndTriggerController::HandleSkinEquipped(const PlayerSkinEquippedMessage& /*message*/) {
  StartRoutine(SetupLevelEndCharacterRoutine());
}

engine::Routine LevelEndTriggerController::SetupLevelEndCharacterRoutine() {
  const std::string skinKey = SaveFileAccessor::CurrentPlayerSkinKey();
  engine::GameObject* kingSpiky = m_kingSpiky.Get();
  vantrel::runtime::SkinnableDisplayComponent* npc = m_npc.Get();
  // With either reference null, both objects stay as they are.
  if (!kingSpiky || !npc) co_return;
  // The challenges tell no story: their level end has the rescue cage beside it instead.
  const bool challenge = GameStateUtility::Type == GameType::DailyChallenge || GameStateUtility::Type == GameType::LiveEventChallenge;
  // In a challenge the service is not asked at all; an empty skin ID stands for no character.
  const std::string npcSkin = !challenge && PassiveNarrativeService::CanSetupNPCForLevel(skinKey)
                                  ? PassiveNarrativeService::NonPlayerSkinIDForPlayerSkin(skinKey)
                                  : std::string();
  if (npcSkin.empty()) {
    npc->GetGameObject().SetActive(false);
    kingSpiky->SetActive(false);
    co_return;
  }
  const bool isKingSpiky = npcSkin == kKingSpikySkinID;
  // Just one of the two objects is shown, and the special one needs no loading.
  kingSpiky->SetActive(isKingSpiky);
  npc->GetGameObject().SetActive(!isKingSpiky);
  if (isKingSpiky) co_return;
  const std::shared_ptr<const YolkriseSkinnableObject> skin = PlayerSkinDatabaseService::Find(npcSkin);
  // The shared pointer lives in the routine's frame, so the raw pointer stays valid while the load
  // is awaited. A skin that is not found starts no load.
  if (skin) co_await npc->LoadDisplayAsync(skin.get(), true);
}

}  // namespace yolkrise
