#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace yolkrise {

/// A narrative dialogue that has been shown.
struct PassiveNarrativeShownDialogueData {
  std::string DialogueID;
  std::string SkinID;
};

template <class V>
void Fields(V& v, PassiveNarrativeShownDialogueData& r) {
  v("DialogueID", r.DialogueID);
  v("SkinID", r.SkinID);
}

/// Levels finished with one skin, for the narrative.
struct PassiveNarrativeFinishedLevelsData {
  std::string SkinID;
  std::int32_t LevelsFinished = 0;
};

template <class V>
void Fields(V& v, PassiveNarrativeFinishedLevelsData& r) {
  v("SkinID", r.SkinID);
  v("LevelsFinished", r.LevelsFinished);
}

/// Progress through the passive narrative.
struct PassiveNarrativeProgressTracker {
  std::vector<PassiveNarrativeShownDialogueData> ShownDialogueDataList;
  std::vector<PassiveNarrativeFinishedLevelsData> FinishedLevelsDataList;
};

template <class V>
void Fields(V& v, PassiveNarrativeProgressTracker& r) {
  v("ShownDialogueDataList", r.ShownDialogueDataList);
  v("FinishedLevelsDataList", r.FinishedLevelsDataList);
}

}  // namespace yolkrise
