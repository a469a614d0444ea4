#pragma once

#include <string>

#include "engine/statics/static_reset.hpp"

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

 private:
  // A referrer a test reported goes with the test.
  static inline engine::StaticReset s_reset{&Reset};
};

}  // namespace vantrel::analytics
