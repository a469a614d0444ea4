/*
 * Two nested records: the progress of an event holds a list of mission records, and its `Fields`
 * passes that list whole, leaving the elements to the visitor.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace yolkrise {

/// Progress of one mission of a live event.
struct LiveEventMissionProgressData {
  std::string sIdentifier;
  std::int32_t sCurrentProgress = 0;
  // Both numbers default to 0, so a new record already meets a current >= required test until the
  // requirement is filled in.
  std::int32_t sRequiredProgress = 0;
};

template <class V>
void Fields(V& v, LiveEventMissionProgressData& r) {
  v("sIdentifier", r.sIdentifier);
  v("sCurrentProgress", r.sCurrentProgress);
  v("sRequiredProgress", r.sRequiredProgress);
}

/// Progress through one live event.
struct LiveEventProgressData {
  std::string LiveEventIdentifier;
  // Text, not a number: a new record points at "1" while its finished and progress lists are
  // empty.
  std::string CurrentMissionIdentifier = "1";
  std::vector<std::string> FinishedMissionIdentifiers;
  std::vector<LiveEventMissionProgressData> MissionProgressData;
  std::string SaveDataVersionString;
};

template <class V>
void Fields(V& v, LiveEventProgressData& r) {
  v("LiveEventIdentifier", r.LiveEventIdentifier);
  v("CurrentMissionIdentifier", r.CurrentMissionIdentifier);
  v("FinishedMissionIdentifiers", r.FinishedMissionIdentifiers);
  v("MissionProgressData", r.MissionProgressData);
  v("SaveDataVersionString", r.SaveDataVersionString);
}

}  // namespace yolkrise
