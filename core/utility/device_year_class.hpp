#pragma once

#include <cstdint>

namespace vantrel::runtime {

/// The year in which a typical phone as powerful as this device came out (2009 to 2016),
/// from its memory, core count and clock.
class DeviceYearClass final {
 public:
  static constexpr std::int32_t kClass2009 = 2009;
  static constexpr std::int32_t kClass2010 = 2010;
  static constexpr std::int32_t kClass2011 = 2011;
  static constexpr std::int32_t kClass2012 = 2012;
  static constexpr std::int32_t kClass2013 = 2013;
  static constexpr std::int32_t kClass2014 = 2014;
  static constexpr std::int32_t kClass2015 = 2015;
  static constexpr std::int32_t kClass2016 = 2016;

  DeviceYearClass() = delete;

  /// Computed from `DeviceHardwareInfo` on every call.
  static std::int32_t Get();
};

}  // namespace vantrel::runtime
