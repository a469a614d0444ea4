#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "core/facades/games_completed_milestone_utility.hpp"
#include "core/runtime/game_component.hpp"
#include "core/runtime/vantrel_behaviour.hpp"

namespace yolkrise {

/// Reports the configured milestones of finished levels (to Tenjin, and to Firebase and
/// Facebook) and the tutorial's end at the first finished level, through the logger's
/// feature; without a logger nothing is sent.
class GamesCompletedMilestoneLoggingManagerComponent final : public vantrel::runtime::VantrelBehaviour,
                                                             public vantrel::runtime::IGameComponent,
                                                             public vantrel::analytics::IGamesCompletedMilestones {
  ENGINE_COMPONENT("GamesCompletedMilestoneLoggingManagerComponent")
 public:
  engine::Routine InitialiseComponent() override;
  void LogMilestoneIfNeeded(std::int32_t totalLevelsFinished) override;
  void LogTutorialCompleteIfNeeded(std::int32_t totalLevelsFinished) override;

  /// Empty until start-up has read the configuration.
  const std::vector<std::int32_t>& Milestones() const { return m_milestones ? *m_milestones : kNone; }

 protected:
  void OnDestroy() override;

 private:
  static inline const std::vector<std::int32_t> kNone;
  std::optional<std::vector<std::int32_t>> m_milestones;
};

}  // namespace yolkrise
