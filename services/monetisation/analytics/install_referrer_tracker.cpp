#include "services/monetisation/analytics/install_referrer_tracker.hpp"

#include <utility>

#include "core/facades/log_manager.hpp"

namespace vantrel::analytics {

void InstallReferrerTracker::OnReferrerDetails(std::string source, std::string medium) {
  InstallReferrerSource = std::move(source);
  InstallReferrerMedium = std::move(medium);
  yolkrise::LogManager::HandleCustomDimensionForInstallReferrer();
}

}  // namespace vantrel::analytics
