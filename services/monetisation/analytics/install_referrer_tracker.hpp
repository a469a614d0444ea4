#pragma once

#include <string>

namespace vantrel::analytics {

/// Where the install came from, as the install-referrer tracker learns it; both texts are
/// empty until the referrer details arrive.
class InstallReferrerTracker {
 public:
  static inline std::string InstallReferrerSource;
  static inline std::string InstallReferrerMedium;
};

}  // namespace vantrel::analytics
