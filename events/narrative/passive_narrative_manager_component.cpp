/*
 * Keeps a queue of untold dialogues for each skin that has a narrative, built from the shared
 * config minus those the saved progress lists as shown. The front of a queue is the skin's current
 * dialogue, and the getters for names, lines, colours and level checks all read it. Finishing
 * levels raises the skin's saved counter until the front dialogue's requirement is met.
 * `SaveCurrentDialogueAsShown` then records it and moves the queue on, so a caller reads what it
 * needs before that call.
 */
#include "events/narrative/passive_narrative_manager_component.hpp"

#include <algorithm>
#include <set>

#include "core/config/shared_app_config.hpp"
#include "core/persistence/passive_narrative_progress.hpp"
#include "core/save/passive_narrative_progress_tracker.hpp"
#include "engine/log/log.hpp"
#include "engine/math/saturating.hpp"
#include "ui/localisation/localiser.hpp"

namespace yolkrise {

// The queues are built before registering, so whoever reaches the component through the service
// finds them filled.
engine::Routine PassiveNarrativeManagerComponent::InitialiseComponent() {
  RebuildQueues();
  PassiveNarrativeService::Register(this);
  co_return;
}

void PassiveNarrativeManagerComponent::OnDestroy() {
  // Checks that this component is still the registered one, so destroying an old component does
  // not remove a newer one that took its place.
  if (PassiveNarrativeService::IsRegistered(this)) PassiveNarrativeService::Register(nullptr);
}

// Without a config the list is empty, and so no skin has a story.
std::vector<PassiveNarrativeConfig> PassiveNarrativeManagerComponent::UsableEntries() {
  std::vector<PassiveNarrativeConfig> usable;
  const SharedAppConfig* config = SharedAppConfig::LocalConfig();
  if (!config) return usable;
  // Copied rather than referenced, because the level requirement is adjusted below and the config
  // must keep its own value.
  for (PassiveNarrativeConfig entry : config->PassiveNarrative) {
    if (entry.SkinID.empty() || entry.DialogueID.empty()) {
      engine::Log::Warning("A narrative dialogue without a skin or an identity is left out (skin \"" + entry.SkinID +
                           "\", dialogue \"" + entry.DialogueID + "\")");
      continue;
    }
    // A negative requirement becomes 0, so the dialogue is available from the start.
    entry.LevelRequirement = std::max(entry.LevelRequirement, 0);
    usable.push_back(std::move(entry));
  }
  return usable;
}

// Keeps the config's order: entries A1, B1, A2 give skins A and B with the queues A1, A2 and B1.
// It starts from cleared lists and can be run again, but any pointer from `CurrentDialogue` is
// invalid afterwards. Without a tracker nothing counts as shown and no progress records are made.
void PassiveNarrativeManagerComponent::RebuildQueues() {
  m_skinDialogues.clear();
  m_skinIDsWithNarrative.clear();
  const std::vector<PassiveNarrativeConfig> entries = UsableEntries();
  for (const PassiveNarrativeConfig& entry : entries)
    if (std::find(m_skinIDsWithNarrative.begin(), m_skinIDsWithNarrative.end(), entry.SkinID) == m_skinIDsWithNarrative.end())
      m_skinIDsWithNarrative.push_back(entry.SkinID);
  PassiveNarrativeProgressTracker* tracker = PassiveNarrativeProgress::SharedInstance();
  // Matched by dialogue ID alone, so a dialogue shown for one skin is left out of the queues of
  // other skins that use the same ID.
  std::set<std::string> shown;
  if (tracker)
    for (const PassiveNarrativeShownDialogueData& record : tracker->ShownDialogueDataList) shown.insert(record.DialogueID);
  bool added = false;
  for (const std::string& skin : m_skinIDsWithNarrative) {
    PassiveNarrativeSkinDialogues queue{skin, {}};
    std::set<std::string> queued;
    for (const PassiveNarrativeConfig& entry : entries) {
      if (entry.SkinID != skin || shown.contains(entry.DialogueID)) continue;
      // A dialogue configured twice for a skin is told once.
      if (!queued.insert(entry.DialogueID).second) continue;
      queue.Dialogues.push_back(entry);
    }
    // A queue is added even when all its dialogues have been shown. Such a skin still has a story
    // but no current dialogue.
    m_skinDialogues.push_back(std::move(queue));
    // Gives a skin its level counter at 0 the first time it is seen with a narrative. An existing
    // record is left alone, so rebuilding does not lose finished levels.
    if (tracker && !PassiveNarrativeProgress::FinishedLevelsDataForSkinID(skin)) {
      tracker->FinishedLevelsDataList.push_back({skin, 0});
      added = true;
    }
  }
  // One save after the loop covers all new records, and none is made when nothing was added.
  if (added) PassiveNarrativeProgress::Save();
}

bool PassiveNarrativeManagerComponent::HasStory(std::string_view skinKey) const {
  return std::find(m_skinIDsWithNarrative.begin(), m_skinIDsWithNarrative.end(), skinKey) != m_skinIDsWithNarrative.end();
}

// Returns a pointer into the queue, valid until the queue moves on or is rebuilt. Null means
// either a skin without a narrative or one whose dialogues have all been told.
const PassiveNarrativeConfig* PassiveNarrativeManagerComponent::CurrentDialogue(std::string_view skinKey) const {
  for (const PassiveNarrativeSkinDialogues& skin : m_skinDialogues)
    if (skin.SkinID == skinKey) return skin.Dialogues.empty() ? nullptr : &skin.Dialogues.front();
  return nullptr;
}

bool PassiveNarrativeManagerComponent::CanShowAvailableNarrative(std::string_view skinKey) const {
  const PassiveNarrativeConfig* dialogue = CurrentDialogue(skinKey);
  return dialogue && PassiveNarrativeProgress::LevelsFinishedForSkin(skinKey) >= dialogue->LevelRequirement;
}

// Looks one level ahead, so the character can be in place in the level whose finish makes the
// dialogue available. With a requirement of 3 and 2 levels finished this is true, while
// `CanShowAvailableNarrative` is still false. The increment saturates, so a counter at its maximum
// does not overflow.
bool PassiveNarrativeManagerComponent::CanSetupNPCForLevel(std::string_view skinKey) const {
  const PassiveNarrativeConfig* dialogue = CurrentDialogue(skinKey);
  return dialogue &&
         engine::SaturatingIncrement(PassiveNarrativeProgress::LevelsFinishedForSkin(skinKey)) >= dialogue->LevelRequirement;
}

// The player speaks first when there is no current dialogue.
bool PassiveNarrativeManagerComponent::ShouldShowDialogueForPlayerCharacterFirst(std::string_view skinKey) const {
  const PassiveNarrativeConfig* dialogue = CurrentDialogue(skinKey);
  return !dialogue || dialogue->ShouldShowPlayerDialogueFirst;
}

// The skin ID itself serves as the localisation key for the name.
std::string PassiveNarrativeManagerComponent::PlayerCharacterNameForDialogue(std::string_view skinKey) const {
  const PassiveNarrativeConfig* dialogue = CurrentDialogue(skinKey);
  return dialogue && !dialogue->SkinID.empty() ? Localiser::Localise(dialogue->SkinID) : std::string();
}

std::string PassiveNarrativeManagerComponent::NonPlayerCharacterNameForDialogue(std::string_view skinKey) const {
  const PassiveNarrativeConfig* dialogue = CurrentDialogue(skinKey);
  return dialogue && !dialogue->NonPlayerSkinID.empty() ? Localiser::Localise(dialogue->NonPlayerSkinID) : std::string();
}

// An override is used in English and goes before the key there, even if it is an empty text. Other
// languages ignore it, so an entry with an override but no key has no line in them.
std::optional<std::string> PassiveNarrativeManagerComponent::Line(const std::optional<std::string>& englishOverride,
                                                                  const std::string& key) {
  if (englishOverride && Localiser::CurrentLanguage() == kEnglish) return englishOverride;
  if (key.empty()) return std::nullopt;
  return Localiser::Localise(key);
}

std::optional<std::string> PassiveNarrativeManagerComponent::PlayerCharacterDialogue(std::string_view skinKey) const {
  const PassiveNarrativeConfig* dialogue = CurrentDialogue(skinKey);
  return dialogue ? Line(dialogue->CharacterDialogueOverride, dialogue->CharacterDialogueLocalizationKey) : std::nullopt;
}

std::optional<std::string> PassiveNarrativeManagerComponent::NonPlayerCharacterDialogue(std::string_view skinKey) const {
  const PassiveNarrativeConfig* dialogue = CurrentDialogue(skinKey);
  return dialogue ? Line(dialogue->NonPlayerDialogueOverride, dialogue->NonPlayerDialogueLocalizationKey) : std::nullopt;
}

std::string PassiveNarrativeManagerComponent::NonPlayerSkinIDForPlayerSkin(std::string_view skinKey) const {
  const PassiveNarrativeConfig* dialogue = CurrentDialogue(skinKey);
  return dialogue ? dialogue->NonPlayerSkinID : std::string();
}

std::string PassiveNarrativeManagerComponent::PlayerNamePlateHexColorStringForPlayerSkin(std::string_view skinKey) const {
  const PassiveNarrativeConfig* dialogue = CurrentDialogue(skinKey);
  return dialogue ? dialogue->PlayerHexColor : std::string();
}

std::string PassiveNarrativeManagerComponent::NonPlayerNamePlateHexColorStringForPlayerSkin(std::string_view skinKey) const {
  const PassiveNarrativeConfig* dialogue = CurrentDialogue(skinKey);
  return dialogue ? dialogue->NonPlayerHexColor : std::string();
}

// Does nothing for a skin without a queue or with an empty one. It marks whatever is at the front
// and does not check the level requirement, which is up to the caller.
void PassiveNarrativeManagerComponent::SaveCurrentDialogueAsShown(std::string_view skinKey) {
  for (PassiveNarrativeSkinDialogues& skin : m_skinDialogues) {
    if (skin.SkinID != skinKey) continue;
    if (skin.Dialogues.empty()) return;
    if (PassiveNarrativeProgressTracker* tracker = PassiveNarrativeProgress::SharedInstance()) {
      // Recorded before the erase below, which removes the entry these IDs are read from. Without
      // a tracker the dialogue still leaves the queue, but the next rebuild would bring it back.
      tracker->ShownDialogueDataList.push_back({skin.Dialogues.front().DialogueID, skin.SkinID});
      PassiveNarrativeProgress::Save();
    }
    skin.Dialogues.erase(skin.Dialogues.begin());
    return;
  }
}

// Counts for skins with a configured narrative, including those whose queue is already empty,
// because `HasStory` looks at the skin list and not at the queues. Other skins get no record,
// which keeps the saved list to skins that need it.
void PassiveNarrativeManagerComponent::UpdateFinishedLevelsForSkin(std::string_view skinKey) {
  if (!HasStory(skinKey)) return;
  PassiveNarrativeProgressTracker* tracker = PassiveNarrativeProgress::SharedInstance();
  if (!tracker) return;
  if (PassiveNarrativeFinishedLevelsData* data = PassiveNarrativeProgress::FinishedLevelsDataForSkinID(skinKey))
    data->LevelsFinished = engine::SaturatingIncrement(data->LevelsFinished);
  else
    tracker->FinishedLevelsDataList.push_back({std::string(skinKey), 0});
  PassiveNarrativeProgress::Save();
}

}  // namespace yolkrise
