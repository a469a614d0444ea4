#pragma once

#include <functional>

#include "engine/object/ref.hpp"
#include "services/monetisation/analytics/analytics_persistence_file.hpp"

namespace yolkrise {

class AnalyticsPersistenceManagerAdapterComponent;

/// Access to the analytics persistence file.
class IAnalyticsPersistenceManager {
 public:
  virtual ~IAnalyticsPersistenceManager() = default;
  /// The record; null while there is none.
  virtual AnalyticsPersistenceFile* GetAnalyticsPersistenceFile() const = 0;
  /// Lets the action change the record, then saves the whole record.
  virtual void SaveAnalyticsPersistenceFile(const std::function<void(AnalyticsPersistenceFile&)>& action) const = 0;
};

/// The analytics persistence file through the one registered adapter, which every
/// instance shares. While none is registered reads give no record and saves do nothing.
class AnalyticsPersistenceUtility final : public IAnalyticsPersistenceManager {
 public:
  /// The adapter registers itself at start-up; null unregisters it.
  static void Register(AnalyticsPersistenceManagerAdapterComponent* adapter);

  AnalyticsPersistenceFile* GetAnalyticsPersistenceFile() const override;
  void SaveAnalyticsPersistenceFile(const std::function<void(AnalyticsPersistenceFile&)>& action) const override;

 private:
  static inline engine::Ref<AnalyticsPersistenceManagerAdapterComponent> s_adapter;
};

}  // namespace yolkrise
