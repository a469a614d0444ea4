#pragma once

#include "core/features/feature.hpp"

namespace yolkrise {

/// The install-referrer feature of the feature list. The platform stand-in reports no
/// referrer, so `vantrel::analytics::InstallReferrerTracker` keeps its texts empty; a real
/// referrer client would hand its details to the tracker from here.
class InstallReferrerFeature : public vantrel::features::Feature {
 public:
  vantrel::features::IFeature* Init(vantrel::features::IContext& /*context*/) override { return this; }

  template <class V>
  friend void Fields(V& v, InstallReferrerFeature& f) {
    ConfigAssetFields(v, f);
  }
};

}  // namespace yolkrise
