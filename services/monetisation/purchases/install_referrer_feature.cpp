#include "services/monetisation/purchases/install_referrer_feature.hpp"

#include "core/facades/log_manager.hpp"

namespace yolkrise {

void InstallReferrerTracker::OnReferrerDetails(std::string source, std::string medium) {
  s_source = std::move(source);
  s_medium = std::move(medium);
  LogManager::HandleCustomDimensionForInstallReferrer();
}

void InstallReferrerTracker::Reset() {
  s_source.clear();
  s_medium.clear();
}

vantrel::features::IFeature* InstallReferrerFeature::Init(vantrel::features::IContext&) {
  if (!m_tracker) m_tracker = std::make_unique<InstallReferrerTracker>();
  return this;
}

}  // namespace yolkrise
