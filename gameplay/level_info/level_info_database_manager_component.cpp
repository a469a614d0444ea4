/*
 * Loads the configured levels into a list sorted by order and answers lookups by ID or by position
 * in it. The start routine and each configuration update both end in `Initialize`, which replaces
 * the list, recounts the enabled records and registers again. The order lookups turn an order
 * straight into an index, so they are right only while orders run from 1 without gaps.
 */
#include "gameplay/level_info/level_info_database_manager_component.hpp"

#include <algorithm>
#include <utility>

#include "core/config/shared_app_config.hpp"
#include "core/logging/log_utility.hpp"
#include "gameplay/level_info/level_info_service.hpp"

namespace yolkrise {

namespace {

using ConfigObserver = vantrel::observing::Observer<vantrel::features::AppConfigUpdatedEvent>;

void SortByOrder(std::vector<LevelInfo>& levels) {
  // Stable, so records with equal orders keep their configured sequence.
  std::stable_sort(levels.begin(), levels.end(),
                   [](const LevelInfo& a, const LevelInfo& b) { return a.LevelOrder < b.LevelOrder; });
}

}  // namespace

engine::Routine LevelInfoDatabaseManagerComponent::InitialiseComponent() {
  Initialize(TakeConfiguredLevels());
  co_return;
}

std::vector<LevelInfo> LevelInfoDatabaseManagerComponent::TakeConfiguredLevels() {
  SharedAppConfig* config = SharedAppConfig::LocalConfig();
  // The empty list still goes through `Initialize`, so the component counts as initialised and its
  // lookups answer none.
  if (!config) {
    vantrel::runtime::LogUtility::Error("Level database: no configuration is loaded; there are no levels.");
    return {};
  }
  SortByOrder(config->LevelConfig);
  return config->LevelConfig;
}

void LevelInfoDatabaseManagerComponent::Initialize(std::vector<LevelInfo> levels) {
  m_levelInfoDatabase = std::move(levels);
  m_enabledLevelCount = static_cast<std::int32_t>(
      std::count_if(m_levelInfoDatabase.begin(), m_levelInfoDatabase.end(), [](const LevelInfo& l) { return l.IsEnabled; }));
  SortByOrder(m_levelInfoDatabase);
  LevelInfoService::Register(this);
  m_isInitialized = true;
}

engine::Routine LevelInfoDatabaseManagerComponent::InitializeOnUpdate(std::vector<LevelInfo> levels) {
  // `levels` is taken by value so that the routine owns it across the wait.
  co_await engine::NextFrame();
  Initialize(std::move(levels));
}

void LevelInfoDatabaseManagerComponent::OnEnable() {
  vantrel::features::AppConfigUpdatedEvent::AddObserver(
      ConfigObserver::Bind<&LevelInfoDatabaseManagerComponent::HandleAppConfigUpdated>(this));
}

void LevelInfoDatabaseManagerComponent::OnDisable() {
  vantrel::features::AppConfigUpdatedEvent::RemoveObserver(
      ConfigObserver::Bind<&LevelInfoDatabaseManagerComponent::HandleAppConfigUpdated>(this));
}

void LevelInfoDatabaseManagerComponent::HandleAppConfigUpdated(const vantrel::features::AppConfigUpdatedEvent&) {
  StartRoutine(InitializeOnUpdate(TakeConfiguredLevels()));
}

std::optional<LevelInfo> LevelInfoDatabaseManagerComponent::GetLevelInfoWithID(std::int32_t levelId) const {
  const auto it = std::find_if(m_levelInfoDatabase.begin(), m_levelInfoDatabase.end(),
                               [&](const LevelInfo& l) { return l.LevelID == levelId; });
  if (it == m_levelInfoDatabase.end()) return std::nullopt;
  return *it;
}

std::optional<LevelInfo> LevelInfoDatabaseManagerComponent::GetLevelInfoWithOrder(std::int32_t order) const {
  // With five levels, orders 1 to 5 pass; 0, 6 and any order on an empty list give none.
  if (order - 1 < 0 || order - 1 >= TotalLevels()) return std::nullopt;
  // Order 3 is index 2. If that level is off, the search goes on from index 3, and since it
  // returns an enabled level or none, the loop runs at most once.
  std::optional<LevelInfo> level = m_levelInfoDatabase[static_cast<std::size_t>(order - 1)];
  while (level && !level->IsEnabled) level = GetNextLevelByOrder(level->LevelOrder);
  return level;
}

std::optional<LevelInfo> LevelInfoDatabaseManagerComponent::GetNextLevelByOrder(std::int32_t order) const {
  // An order used as an index already names the following level, so 0 starts at the first and the
  // last order has no successor.
  if (order < 0 || order > TotalLevels() - 1) return std::nullopt;
  for (std::int32_t position = order; position < TotalLevels(); ++position) {
    const LevelInfo& level = m_levelInfoDatabase[static_cast<std::size_t>(position)];
    if (level.IsEnabled) return level;
  }
  return std::nullopt;
}

std::optional<LevelInfo> LevelInfoDatabaseManagerComponent::GetPreviousLevelByOrder(std::int32_t order) const {
  // Two back from the order is the index of the level before it: order 4 starts at index 2, and
  // order 1 has none.
  if (order < 0 || order > TotalLevels() || order - 2 < 0) return std::nullopt;
  for (std::int32_t position = order - 2; position >= 0; --position) {
    const LevelInfo& level = m_levelInfoDatabase[static_cast<std::size_t>(position)];
    if (level.IsEnabled) return level;
  }
  return std::nullopt;
}

std::optional<LevelInfo> LevelInfoDatabaseManagerComponent::GetNextLevelByID(std::int32_t levelId) const {
  const std::optional<LevelInfo> level = GetLevelInfoWithID(levelId);
  if (!level) return std::nullopt;
  // `NextLevelFailSafe` is used as an order, not as an ID.
  return GetLevelInfoWithOrder(level->NextLevelFailSafe);
}

}  // namespace yolkrise
