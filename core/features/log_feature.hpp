#pragma once

#include "core/features/feature.hpp"
#include "engine/platform/build_flags.hpp"

namespace vantrel::features {

/// Base of the crash-report and error-log features: sets itself up only when enabled.
class LogFeature : public Feature {
 public:
  bool SendReportsInDebugMode() const { return m_sendReportsInDebugMode; }
  bool SendReportsInReleaseMode() const { return m_sendReportsInReleaseMode; }
  /// The debug flag in debug builds, the release flag otherwise.
  bool SendReports() const { return engine::kIsDebugBuild ? m_sendReportsInDebugMode : m_sendReportsInReleaseMode; }

  IFeature* Init(IContext& context) final {
    if (IsEnabled()) SetUpLogFeature(context);
    return this;
  }

  template <class V>
  friend void Fields(V& v, LogFeature& f) {
    v("_SendReportsInDebugMode", f.m_sendReportsInDebugMode);
    v("_SendReportsInReleaseMode", f.m_sendReportsInReleaseMode);
  }

 protected:
  virtual void SetUpLogFeature(IContext& context) = 0;

 private:
  bool m_sendReportsInDebugMode = false;
  bool m_sendReportsInReleaseMode = true;
};

}  // namespace vantrel::features
