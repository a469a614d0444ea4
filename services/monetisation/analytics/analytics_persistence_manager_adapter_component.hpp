#pragma once

#include <string>

#include "core/runtime/game_component.hpp"
#include "core/runtime/vantrel_behaviour.hpp"
#include "core/version/app_version_changed_message.hpp"
#include "services/monetisation/analytics/analytics_persistence_file.hpp"

namespace yolkrise {

/// Loads and saves the analytics persistence file, and moves into it what versions before
/// "1.0.0.4" kept in the settings store. It shares the persistence order with the
/// persistence manager and must come after it in the scene, so that the first save of a
/// fresh install's record is written.
class AnalyticsPersistenceManagerAdapterComponent : public vantrel::runtime::VantrelBehaviour,
                                                    public vantrel::runtime::IGameComponent,
                                                    public vantrel::runtime::IOrderedGameComponent {
  ENGINE_COMPONENT("AnalyticsPersistenceManagerAdapterComponent")
 public:
  static constexpr std::string_view kDefaultKey = "ANALYTICS_PERSISTENCE_FILE";

  /// Registers with `AnalyticsPersistenceUtility` and loads the record; a missing or broken
  /// one is replaced by a new record, saved at once.
  engine::Routine InitialiseComponent() override;
  vantrel::runtime::InitializationOrderEnum InitializationOrder() const override {
    return vantrel::runtime::InitializationOrderEnum::Persistence;
  }

  AnalyticsPersistenceFile& PersistenceFile() { return m_persistenceFile; }
  const std::string& PersistenceFileKey() const { return m_persistenceFileKey; }
  void Save() const;

  template <class V>
  friend void Fields(V& v, AnalyticsPersistenceManagerAdapterComponent& c) {
    v("PersistenceFileKey", c.m_persistenceFileKey);
  }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  using VersionObserver = vantrel::observing::Observer<vantrel::runtime::AppVersionChangedMessage>;
  void HandleAppVersionChanged(const vantrel::runtime::AppVersionChangedMessage& message);
  void MigrateLegacySettings();

  std::string m_persistenceFileKey{kDefaultKey};
  AnalyticsPersistenceFile m_persistenceFile;
};

}  // namespace yolkrise
