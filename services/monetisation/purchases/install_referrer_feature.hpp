#pragma once

#include <memory>
#include <string>

#include "core/features/feature.hpp"

namespace yolkrise {

/// Learns where the installation came from. The platform stand-in reports no referrer, so
/// the source and the medium stay empty; details, when given, go to the analytics.
class InstallReferrerTracker {
 public:
  static const std::string& InstallReferrerSource() { return s_source; }
  static const std::string& InstallReferrerMedium() { return s_medium; }
  /// The referrer's details arrived: kept, and handed to the analytics' dimensions.
  void OnReferrerDetails(std::string source, std::string medium);
  static void Reset();

 private:
  static inline std::string s_source;
  static inline std::string s_medium;
};

/// Creates the install-referrer tracker when the feature list starts; it lives with the list.
class InstallReferrerFeature : public vantrel::features::Feature {
 public:
  vantrel::features::IFeature* Init(vantrel::features::IContext& context) override;
  InstallReferrerTracker* Tracker() const { return m_tracker.get(); }

  template <class V>
  friend void Fields(V& v, InstallReferrerFeature& f) {
    ConfigAssetFields(v, f);
  }

 private:
  std::unique_ptr<InstallReferrerTracker> m_tracker;
};

}  // namespace yolkrise
