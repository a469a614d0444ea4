/*
 * Registers first and then fills the three records without suspending in between; each is a
 * clamped copy, or a default record when the save file has none, so play changes the copies.
 */
#include "gameplay/score/score_manager_component.hpp"

#include "core/persistence/save_file_accessor.hpp"
#include "gameplay/score/score_utility.hpp"

namespace yolkrise {

namespace {

ScoreData CopyOf(const ScoreData* stored) { return stored ? stored->Clamped() : ScoreData{}; }

}  // namespace

engine::Routine ScoreManagerComponent::InitialiseComponent() {
  ScoreUtility::Register(this);
  ClassicScoreData = CopyOf(SaveFileAccessor::ClassicScoreData());
  DailyChallengeScoreData = CopyOf(SaveFileAccessor::DailyChallengeScoreData());
  LiveEventScoreData = CopyOf(SaveFileAccessor::LiveEventScoreData());
  co_return;
}

}  // namespace yolkrise
