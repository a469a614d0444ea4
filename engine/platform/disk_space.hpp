#pragma once

#include <cstdint>
#include <optional>

namespace engine {

/// Free storage for downloads: the space available to the game (not to the superuser) on
/// the file system of the persistent-data folder, in KiB (units of 1024 bytes).
/// Tests stand in another figure with `SetOverride`. Safe to call from any thread.
class DiskSpace {
 public:
  DiskSpace() = delete;

  /// `externalStorage` chooses the phone's shared storage over the application's own; the
  /// desktop has one place for both. 0 when the figure cannot be read.
  static std::int64_t AvailableKiB(bool externalStorage);
  /// `std::nullopt` returns to the device's own figure.
  static void SetOverride(std::optional<std::int64_t> availableKiB);
};

}  // namespace engine
