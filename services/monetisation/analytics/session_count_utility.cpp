/*
 * Keeps one integer in the settings store: reading passes 0 as the fallback, and an increase reads
 * the count, steps it and writes it back.
 */
#include "services/monetisation/analytics/session_count_utility.hpp"

#include "core/settings/settings_store_utility.hpp"
#include "services/monetisation/analytics/analytics_settings.hpp"

namespace yolkrise {

std::int32_t SessionCountUtility::SessionCount() { return AnalyticsSettings::ReadInt(kSessionCountKey, 0); }

void SessionCountUtility::IncreaseSessionCount() {
  vantrel::SettingsStoreUtility::SetInt(kSessionCountKey, AnalyticsSettings::Incremented(SessionCount()));
}

}  // namespace yolkrise
