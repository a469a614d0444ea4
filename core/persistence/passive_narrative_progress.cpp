/*
 * Answers how far a skin's story has been told by comparing the dialogues in the local
 * configuration with those the loaded save records as shown. The total and the told count are both
 * recomputed on each call, and the state is derived from the two. The tracker is fetched anew each
 * time, and without a loaded save the counts taken from it are 0.
 */
#include "core/persistence/passive_narrative_progress.hpp"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "core/config/shared_app_config.hpp"
#include "core/persistence/save_file_accessor.hpp"
#include "core/save/passive_narrative_progress_tracker.hpp"

namespace yolkrise {

namespace {

std::vector<PassiveNarrativeConfig> ConfiguredDialogues(std::string_view skinId) {
  const SharedAppConfig* config = SharedAppConfig::LocalConfig();
  // Without a configuration the list is empty, so the total is 0 and the skin reads as having no
  // narrative.
  return config ? config->GetPassiveNarrativeConfigsForSkin(skinId) : std::vector<PassiveNarrativeConfig>();
}

}  // namespace

PassiveNarrativeProgressTracker* PassiveNarrativeProgress::SharedInstance() {
  return SaveFileAccessor::PassiveNarrativeProgressTracker();
}

void PassiveNarrativeProgress::Save() {
  // The property is marked before the save call, which is the one that saves with changes.
  SaveFileAccessor::MarkPropertyChanged("PassiveNarrativeProgressTracker");
  SaveFileAccessor::SaveWithChanges();
}

// Returns the first record for the skin, or null without a save or a record. The pointer leads
// into the tracker's own list, so edits reach the save record directly; do not keep it across
// changes to that list or a replaced save.
PassiveNarrativeFinishedLevelsData* PassiveNarrativeProgress::FinishedLevelsDataForSkinID(std::string_view skinId) {
  PassiveNarrativeProgressTracker* tracker = SharedInstance();
  if (!tracker) return nullptr;
  auto& list = tracker->FinishedLevelsDataList;
  const auto found = std::find_if(list.begin(), list.end(), [&](const auto& r) { return r.SkinID == skinId; });
  return found == list.end() ? nullptr : &*found;
}

std::int32_t PassiveNarrativeProgress::LevelsFinishedForSkin(std::string_view skinId) {
  const PassiveNarrativeFinishedLevelsData* data = FinishedLevelsDataForSkinID(skinId);
  // A skin without a record has finished 0 levels, the same answer as when no save is loaded.
  return data ? data->LevelsFinished : 0;
}

std::int32_t PassiveNarrativeProgress::PassiveNarrativeProgressTotalForSkinID(std::string_view skinId) {
  // Counted as the narrative tells them: a dialogue configured twice once, one without an
  // identity not at all, so that a story told to its end reads as complete.
  std::set<std::string> dialogues;
  for (const PassiveNarrativeConfig& dialogue : ConfiguredDialogues(skinId))
    if (!dialogue.DialogueID.empty()) dialogues.insert(dialogue.DialogueID);
  return static_cast<std::int32_t>(dialogues.size());
}

// Counts distinct identifiers that are both configured and shown for this skin. With a, b and c
// configured and records for a, a and z, the result is 1: the set drops the second a, and z is not
// configured.
std::int32_t PassiveNarrativeProgress::PassiveNarrativeUnlockProgressForSkinID(std::string_view skinId) {
  const PassiveNarrativeProgressTracker* tracker = SharedInstance();
  if (!tracker) return 0;
  std::set<std::string> configured;
  for (const PassiveNarrativeConfig& dialogue : ConfiguredDialogues(skinId)) configured.insert(dialogue.DialogueID);
  std::set<std::string> told;
  for (const auto& shown : tracker->ShownDialogueDataList)
    if (shown.SkinID == skinId && configured.contains(shown.DialogueID)) told.insert(shown.DialogueID);
  return static_cast<std::int32_t>(told.size());
}

bool PassiveNarrativeProgress::HasNarrativeForSkinID(std::string_view skinId) {
  return PassiveNarrativeProgressTotalForSkinID(skinId) > 0;
}

NarrativeProgressState PassiveNarrativeProgress::NarrativeProgressStateForSkinID(std::string_view skinId) {
  const std::int32_t total = PassiveNarrativeProgressTotalForSkinID(skinId);
  const std::int32_t told = PassiveNarrativeUnlockProgressForSkinID(skinId);
  // A skin with no dialogues is Completed too, so callers that need to tell the cases apart ask
  // HasNarrativeForSkinID. With a total of 4, told 0 is NotStarted, 1 to 3 InProgress and 4
  // Completed.
  if (total <= 0 || told >= total) return NarrativeProgressState::Completed;
  return told == 0 ? NarrativeProgressState::NotStarted : NarrativeProgressState::InProgress;
}

engine::Color StoryIconColors::StoryIconColorForState(NarrativeProgressState state) {
  switch (state) {
    case NarrativeProgressState::NotStarted: return {0.73f, 0.73f, 0.73f, 1.0f};
    case NarrativeProgressState::InProgress: return {0.98f, 0.97f, 0.42f, 1.0f};
    default: return {0.42f, 0.98f, 0.42f, 1.0f};
  }
}

}  // namespace yolkrise
