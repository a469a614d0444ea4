#include "services/monetisation/analytics/install_referrer_tracker.hpp"

#include <utility>

#include "services/monetisation/analytics/log_manager_component.hpp"

namespace vantrel::analytics {

void InstallReferrerTracker::OnReferrerDetails(std::string source, std::string medium) {
  InstallReferrerSource = std::move(source);
  InstallReferrerMedium = std::move(medium);
  if (yolkrise::LogManagerComponent* logger = yolkrise::LogManagerComponent::SharedInstance())
    logger->HandleCustomDimensionForInstallReferrer();
}

}  // namespace vantrel::analytics
