#pragma once

#include <cstdint>
#include <string_view>

#include "engine/math/vec.hpp"

namespace yolkrise {

struct PassiveNarrativeProgressTracker;
struct PassiveNarrativeFinishedLevelsData;

/// How far a skin's story has been told.
enum class NarrativeProgressState : std::int32_t { NotStarted = 0, InProgress = 1, Completed = 2 };

/// The narrative's progress in the save file, as the narrative and the skin store read it.
/// It holds no pointer of its own: the loaded save can be replaced (an unusable one by a
/// fresh record), and every question reads the record loaded at that moment.
class PassiveNarrativeProgress {
 public:
  /// The loaded save's tracker; null while no save is loaded.
  static PassiveNarrativeProgressTracker* SharedInstance();
  /// Marks the tracker changed and writes the save.
  static void Save();

  static PassiveNarrativeFinishedLevelsData* FinishedLevelsDataForSkinID(std::string_view skinId);
  static std::int32_t LevelsFinishedForSkin(std::string_view skinId);
  /// The skin's distinct configured dialogues.
  static std::int32_t PassiveNarrativeProgressTotalForSkinID(std::string_view skinId);
  /// The skin's configured dialogues that have been shown; a record of a dialogue that is no
  /// longer configured, or a second record of one, does not count.
  static std::int32_t PassiveNarrativeUnlockProgressForSkinID(std::string_view skinId);
  static bool HasNarrativeForSkinID(std::string_view skinId);
  static NarrativeProgressState NarrativeProgressStateForSkinID(std::string_view skinId);
};

/// The story icon's colour per state: grey, yellow, green (any other value green too).
struct StoryIconColors {
  static engine::Color StoryIconColorForState(NarrativeProgressState state);
};

}  // namespace yolkrise
