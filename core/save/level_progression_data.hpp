/*
 * A plain record of level numbers, counts and flags; nothing here ties the members together, so
 * code that changes one has to update the others itself.
 */
#pragma once

#include <cstdint>
#include <string>

namespace yolkrise {

/// Level progress of the classic game.
struct LevelProgressionData {
  // Both level numbers start at 1 while the counts and indexes start at 0: a new record is at
  // level 1 with 0 finished.
  std::int32_t CurrentClassicLevel = 1;
  std::int32_t CurrentLiveEventLevel = 1;
  std::int32_t TotalLevelsFinished = 0;
  bool AllLevelsFinished = false;
  std::int32_t CurrentRepeatLevelThemeIndex = 0;
  std::int32_t RepeatLevelThemeCounter = 0;
  bool IsThemesRepeating = false;
  std::int32_t CurrentLevelCheckpointIndex = 0;
  std::string SaveDataVersionString;
};

// Passes mutable references, so a visitor can fill the members as well as read them.
template <class V>
void Fields(V& v, LevelProgressionData& r) {
  v("CurrentClassicLevel", r.CurrentClassicLevel);
  v("CurrentLiveEventLevel", r.CurrentLiveEventLevel);
  v("TotalLevelsFinished", r.TotalLevelsFinished);
  v("AllLevelsFinished", r.AllLevelsFinished);
  v("CurrentRepeatLevelThemeIndex", r.CurrentRepeatLevelThemeIndex);
  v("RepeatLevelThemeCounter", r.RepeatLevelThemeCounter);
  v("IsThemesRepeating", r.IsThemesRepeating);
  v("CurrentLevelCheckpointIndex", r.CurrentLevelCheckpointIndex);
  v("SaveDataVersionString", r.SaveDataVersionString);
}

}  // namespace yolkrise
