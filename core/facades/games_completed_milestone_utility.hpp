#pragma once

#include <cstdint>

#include "core/runtime/static_slot.hpp"

namespace vantrel::analytics {

/// The analytics' milestones of finished levels.
class IGamesCompletedMilestones {
 public:
  virtual ~IGamesCompletedMilestones() = default;
  virtual void LogMilestoneIfNeeded(std::int32_t totalLevelsFinished) = 0;
  virtual void LogTutorialCompleteIfNeeded(std::int32_t totalLevelsFinished) = 0;
};

/// The milestone facade; logs nothing while no analytics are registered.
class GamesCompletedMilestoneUtility {
 public:
  /// The analytics register their milestones; null unregisters them.
  static void Register(IGamesCompletedMilestones* milestones) { s_milestones = milestones; }
  /// Forgets the milestones only while they are still the registered ones.
  static void Unregister(const IGamesCompletedMilestones* milestones) {
    if (s_milestones == milestones) s_milestones = nullptr;
  }
  static void LogMilestoneIfNeeded(std::int32_t totalLevelsFinished) {
    if (s_milestones) s_milestones->LogMilestoneIfNeeded(totalLevelsFinished);
  }
  static void LogTutorialCompleteIfNeeded(std::int32_t totalLevelsFinished) {
    if (s_milestones) s_milestones->LogTutorialCompleteIfNeeded(totalLevelsFinished);
  }

 private:
  static inline vantrel::runtime::StaticSlot<IGamesCompletedMilestones*> s_milestones;
};

}  // namespace vantrel::analytics
