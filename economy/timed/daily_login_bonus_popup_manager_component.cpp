/*
 * Loads the bonus record at start-up, or stores a default one when no usable record is found.
 * Changes go through SavePersistenceFile, which keeps the copy in memory and the stored one equal.
 */
#include "economy/timed/daily_login_bonus_popup_manager_component.hpp"

#include "core/persistence/persistence_service.hpp"
#include "economy/timed/daily_login_bonus_service.hpp"
#include "economy/timed/per_feature_record.hpp"
#include "engine/serialization/json_fields.hpp"

namespace yolkrise {

engine::Routine DailyLoginBonusPopupManagerComponent::InitialiseComponent() {
  // Registered before loading, so until the record is read the service sees the defaults:
  // collected, amount 0.
  DailyLoginBonusService::Register(this);
  const auto stored = TryLoadPerFeatureRecord<DailyLoginBonusPopupManagerPersistenceFile>(
      m_persistenceFileKey, &DailyLoginBonusPopupManagerPersistenceFile::IsPlausible);
  if (stored) {
    m_persistenceFile = *stored;
  } else {
    SavePersistenceFile(DailyLoginBonusPopupManagerPersistenceFile{});
  }
  co_return;
}

void DailyLoginBonusPopupManagerComponent::SavePersistenceFile(const DailyLoginBonusPopupManagerPersistenceFile& record) {
  m_persistenceFile = record;
  PersistenceService::Save(m_persistenceFileKey, m_persistenceFile);
}

// The service ignores this call if another manager has registered since.
void DailyLoginBonusPopupManagerComponent::OnDestroy() { DailyLoginBonusService::Unregister(this); }

}  // namespace yolkrise
