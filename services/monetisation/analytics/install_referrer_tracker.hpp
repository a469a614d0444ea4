#pragma once

#include <string>

namespace vantrel::analytics {

/// Where the install came from, as the install-referrer tracker learns it; both texts are
/// empty until the referrer details arrive.
class InstallReferrerTracker {
 public:
  static inline std::string InstallReferrerSource;
  static inline std::string InstallReferrerMedium;

  /// The referrer's details arrived: kept, and handed to the analytics' dimensions.
  static void OnReferrerDetails(std::string source, std::string medium);
  static void Reset() {
    InstallReferrerSource.clear();
    InstallReferrerMedium.clear();
  }
};

}  // namespace vantrel::analytics
