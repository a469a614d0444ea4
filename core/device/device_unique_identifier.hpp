#pragma once

#include <string>

namespace vantrel::device {

/// The device's identifier as the online services send it: made once at random and kept in
/// the settings store, so every later run sends the same one.
class DeviceUniqueIdentifier {
 public:
  static std::string Get();
};

}  // namespace vantrel::device
