#include "services/monetisation/analytics/analytics_persistence_manager_adapter_component.hpp"

#include <algorithm>
#include <cmath>

#include "core/logging/log_utility.hpp"
#include "core/persistence/persistence_service.hpp"
#include "core/settings/prefs_wrapper.hpp"
#include "economy/timed/per_feature_record.hpp"
#include "engine/serialization/json_fields.hpp"
#include "services/monetisation/analytics/analytics_persistence_utility.hpp"
#include "services/monetisation/analytics/version_comparer.hpp"

namespace yolkrise {

using vantrel::runtime::AppVersionChangedMessage;
using vantrel::runtime::PrefsWrapper;

namespace {

/// Versions before this one kept the counters in the settings store.
constexpr std::string_view kFirstVersionWithTheFile = "1.0.0.4";
/// From this version on the record is complete.
constexpr std::string_view kFirstCompleteVersion = "1.0.0.10";
constexpr std::string_view kLegacyKeys[] = {"LastKnownApplicationVersionNumber", "GameCount", "sessionCount",
                                            "is_first_launch", "logAppQuit", "logAppQuitSessionTime"};

}  // namespace

engine::Routine AnalyticsPersistenceManagerAdapterComponent::InitialiseComponent() {
  AnalyticsPersistenceUtility::Register(this);
  auto stored = TryLoadPerFeatureRecord<AnalyticsPersistenceFile>(m_persistenceFileKey, &AnalyticsPersistenceFile::IsPlausible);
  if (stored) {
    m_persistenceFile = *stored;
  } else {
    m_persistenceFile = {};
    Save();
  }
  co_return;
}

void AnalyticsPersistenceManagerAdapterComponent::Save() const {
  PersistenceService::Save(m_persistenceFileKey, m_persistenceFile);
}

void AnalyticsPersistenceManagerAdapterComponent::OnEnable() {
  AppVersionChangedMessage::AddObserver(VersionObserver::Bind<&AnalyticsPersistenceManagerAdapterComponent::HandleAppVersionChanged>(this));
}

void AnalyticsPersistenceManagerAdapterComponent::OnDisable() {
  AppVersionChangedMessage::RemoveObserver(
      VersionObserver::Bind<&AnalyticsPersistenceManagerAdapterComponent::HandleAppVersionChanged>(this));
}

void AnalyticsPersistenceManagerAdapterComponent::HandleAppVersionChanged(const AppVersionChangedMessage& message) {
  const std::string& previous = message.PreviousVersion;
  if (VersionComparer::CompareVersions(previous, kFirstCompleteVersion) != -1) return;
  m_persistenceFile.IsFirstLaunchFlagged = !previous.empty();
  // Saved now: a run that ends before the next save would otherwise report a first launch
  // on the next start, when the version no longer changes.
  Save();
  if (previous.empty() || VersionComparer::CompareVersions(previous, kFirstVersionWithTheFile) != -1) return;
  MigrateLegacySettings();
}

void AnalyticsPersistenceManagerAdapterComponent::MigrateLegacySettings() {
  // A value of another kind reads as its default; a negative count or time as 0.
  m_persistenceFile.GameCount = std::max(PrefsWrapper::GetInt("GameCount", 0), 0);
  m_persistenceFile.SessionCount = std::max(PrefsWrapper::GetInt("sessionCount", 0), 0);
  m_persistenceFile.IsForceQuitFlagged = PrefsWrapper::GetInt("logAppQuit", 0) == 1;
  const float sessionTime = PrefsWrapper::GetFloat("logAppQuitSessionTime", 0.0f);
  m_persistenceFile.ForceQuitSessionTime = std::isfinite(sessionTime) ? std::max(sessionTime, 0.0f) : 0.0f;
  Save();
  for (const std::string_view key : kLegacyKeys) PrefsWrapper::DeleteKey(key);
  PrefsWrapper::Save();
  vantrel::runtime::LogUtility::Verbose("Moved the analytics counters of an early version into \"{0}\"", m_persistenceFileKey);
}

}  // namespace yolkrise
