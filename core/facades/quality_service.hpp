#pragma once

namespace yolkrise {

/// What the UI shell's quality manager offers the core.
class IQualityManager {
 public:
  virtual ~IQualityManager() = default;
  virtual void ApplyTargetFrameRate() = 0;
};

/// The quality-settings facade of the UI shell. Forwards to the registered quality
/// manager and does nothing while none is registered.
class QualityService {
 public:
  /// The UI shell registers its manager; null unregisters it.
  static void Register(IQualityManager* manager) { s_manager = manager; }

  /// Sets the target frame rate of the current quality parameters.
  static void ApplyTargetFrameRate() {
    if (s_manager) s_manager->ApplyTargetFrameRate();
  }

 private:
  static inline IQualityManager* s_manager = nullptr;
};

}  // namespace yolkrise
