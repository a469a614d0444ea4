#pragma once

#include "core/facades/quality_service.hpp"

namespace yolkrise::testing {

// A quality manager whose switches the test sets; registered for the test's lifetime.
class ScopedQualitySwitches : public IQualityManager {
 public:
  explicit ScopedQualitySwitches(QualitySwitches switches = {}) : m_switches(switches) {
    QualityService::Register(this);
  }
  ~ScopedQualitySwitches() override { QualityService::Register(nullptr); }
  ScopedQualitySwitches(const ScopedQualitySwitches&) = delete;
  ScopedQualitySwitches& operator=(const ScopedQualitySwitches&) = delete;

  QualitySwitches& Set() { return m_switches; }
  void ApplyTargetFrameRate() override {}
  QualitySwitches Switches() const override { return m_switches; }

 private:
  QualitySwitches m_switches;
};

}  // namespace yolkrise::testing
