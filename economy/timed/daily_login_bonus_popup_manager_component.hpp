#pragma once

#include <string>

#include "core/runtime/game_component.hpp"
#include "core/runtime/vantrel_behaviour.hpp"
#include "economy/timed/daily_login_bonus_record.hpp"

namespace yolkrise {

/// Keeps the daily login bonus's small record under its own key of the per-feature store
/// and registers itself with `DailyLoginBonusService` at start-up.
class DailyLoginBonusPopupManagerComponent : public vantrel::runtime::VantrelBehaviour,
                                             public vantrel::runtime::IGameComponent {
  ENGINE_COMPONENT("DailyLoginBonusPopupManagerComponent")
 public:
  static constexpr const char* kDefaultPersistenceFileKey = "DAILY_LOGIN_BONUS_POPUP_MANAGER_PERSISTENCE_FILE";

  engine::Routine InitialiseComponent() override;

  const std::string& PersistenceFileKey() const { return m_persistenceFileKey; }
  const DailyLoginBonusPopupManagerPersistenceFile& PersistenceFile() const { return m_persistenceFile; }
  /// Replaces the record and hands it to the store.
  void SavePersistenceFile(const DailyLoginBonusPopupManagerPersistenceFile& record);

  template <class V>
  friend void Fields(V& v, DailyLoginBonusPopupManagerComponent& c) {
    v("PersistenceFileKey", c.m_persistenceFileKey);
  }

 protected:
  void OnDestroy() override;

 private:
  std::string m_persistenceFileKey = kDefaultPersistenceFileKey;
  DailyLoginBonusPopupManagerPersistenceFile m_persistenceFile;
};

}  // namespace yolkrise
