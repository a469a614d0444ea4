/*
 * Feeds the autoplay counts from three run reports, whose handlers raise m_counts as things
 * happen, while Take samples fever mode and hands the counts over.
 */
#include "debug/autoplay/play_counters.hpp"

#include <utility>

#include "gameplay/fever/fever_mode_utility.hpp"
#include "gameplay/game_state/run_reports.hpp"

namespace yolkrise {

namespace {
using Handler = RunReports::Report<>::Handler;
}  // namespace

// The one list that both the constructor and the destructor walk, so what is added is also
// removed.
template <class Fn>
void PlayCounters::ForEachSubscription(Fn fn) {
  fn(RunReports::BulletFired, Handler::Bind<&PlayCounters::CountBullet>(this));
  fn(RunReports::EnemyKilled, Handler::Bind<&PlayCounters::CountKill>(this));
  fn(RunReports::TerrainDestroyed, Handler::Bind<&PlayCounters::CountDestroyedBlock>(this));
}

PlayCounters::PlayCounters() {
  ForEachSubscription([](RunReports::Report<>& report, const Handler& handler) { report.Add(handler); });
}

PlayCounters::~PlayCounters() {
  ForEachSubscription([](RunReports::Report<>& report, const Handler& handler) { report.Remove(handler); });
}

// Fever counts on its rising edge: active over three calls in a row, it gives 1, 0, 0. The
// exchange returns the counts and leaves zeros for the next frame.
PlayCounts PlayCounters::Take() {
  const bool inFever = FeverModeUtility::IsFeverModeActive();
  m_counts.feverActivations = inFever && !m_wasInFever ? 1 : 0;
  m_wasInFever = inFever;
  return std::exchange(m_counts, PlayCounts{});
}

}  // namespace yolkrise
