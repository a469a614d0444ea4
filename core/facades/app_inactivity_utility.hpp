#pragma once

namespace yolkrise {

/// What the economy's app-inactivity tracking offers the title popups.
class IAppInactivity {
 public:
  virtual ~IAppInactivity() = default;
  /// Shows the return-user reward popup when one is due.
  virtual void ToggleReturnUserRewardPopup() = 0;
};

/// The app-inactivity facade; shows nothing while no tracker is registered.
class AppInactivityUtility {
 public:
  static void Register(IAppInactivity* inactivity) { s_inactivity = inactivity; }
  static void ToggleReturnUserRewardPopup() {
    if (s_inactivity) s_inactivity->ToggleReturnUserRewardPopup();
  }

 private:
  static inline IAppInactivity* s_inactivity = nullptr;
};

}  // namespace yolkrise
