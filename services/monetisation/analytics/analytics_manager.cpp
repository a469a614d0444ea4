/*
 * Fans each analytics call out to the registered networks, one after the other in list order.
 * Calls with a mask reach the networks whose type overlaps it; transactions and custom dimensions
 * reach them all. Each call works on its own copy of the list and runs each network behind a
 * catch, so neither a changed list nor a throwing network cuts the round short. Events and
 * transactions are cloned for each receiver.
 */
#include "services/monetisation/analytics/analytics_manager.hpp"

#include <exception>
#include <string>

#include "engine/log/log.hpp"

namespace vantrel::analytics {

namespace {

// Runs one network's share of a fan-out. What the network throws is logged with its name
// and the operation, and the fan-out goes on with the next network.
template <class Call>
void ForNetwork(AnalyticsNetwork& network, std::string_view operation, Call&& call) {
  // The catch lies inside the loop over the networks, so a failure costs only the one network its
  // call. The second handler takes thrown objects that are not std::exception and so have no
  // message to log.
  try {
    call(network);
  } catch (const std::exception& error) {
    engine::Log::Error("Analytics network " + network.Name + " failed in " + std::string(operation) + ": " +
                       error.what());
  } catch (...) {
    engine::Log::Error("Analytics network " + network.Name + " failed in " + std::string(operation));
  }
}

template <class Call>
void ForMask(const AnalyticsDispatcher::NetworkList& networks, AnalyticsNetworkType mask, std::string_view operation,
             Call&& call) {
  // Empty entries are skipped. An overlap is enough, so a mask naming several types reaches the
  // networks of each.
  for (const auto& network : networks)
    if (network && Overlaps(network->type, mask)) ForNetwork(*network, operation, call);
}

template <class Call>
void ForEvery(const AnalyticsDispatcher::NetworkList& networks, std::string_view operation, Call&& call) {
  for (const auto& network : networks)
    if (network) ForNetwork(*network, operation, call);
}

}  // namespace

void AnalyticsDispatcher::LogEvent(const AnalyticsEvent* event, AnalyticsNetworkType mask) {
  if (!event) return;
  // A copy of the list: a network may not change who else receives this event.
  const NetworkList networks = m_networks;
  // Taken from the original before the round, so all receivers get the same figure whatever an
  // earlier one did to its copy.
  const double customerValue = static_cast<double>(event->CustomerValueIncrease);
  ForMask(networks, mask, "LogEvent", [&](AnalyticsNetwork& network) {
    // Cloned inside the guarded call: changes by one network stay out of the next one's event, and
    // a throw while cloning is caught as well.
    AnalyticsEvent copy = event->Clone();
    network.LogEvent(copy, customerValue);
  });
}

void AnalyticsDispatcher::LogIAPTransaction(const IAPTransactionInfo* transaction) {
  if (!transaction) return;
  // The copied list shares ownership, so a network removed during the round stays alive until the
  // round ends.
  const NetworkList networks = m_networks;
  ForEvery(networks, "LogIAPTransaction", [&](AnalyticsNetwork& network) {
    IAPTransactionInfo copy = transaction->Clone();
    network.LogIAPTransaction(copy);
  });
}

void AnalyticsDispatcher::SetCustomDimension(std::int32_t dimension, std::string_view value) {
  const NetworkList networks = m_networks;
  ForEvery(networks, "SetCustomDimension",
           [&](AnalyticsNetwork& network) { network.SetCustomDimension(dimension, value); });
}

void AnalyticsDispatcher::SetLoggingEnabled(AnalyticsNetworkType mask, bool enabled) {
  const NetworkList networks = m_networks;
  ForMask(networks, mask, "SetLoggingEnabled", [&](AnalyticsNetwork& network) { network.SetLoggingEnabled(enabled); });
}

void AnalyticsDispatcher::SetPrivacyOptedOut(bool optedOut, AnalyticsNetworkType mask) {
  const NetworkList networks = m_networks;
  ForMask(networks, mask, "SetPrivacyOptedOut",
          [&](AnalyticsNetwork& network) { network.SetPrivacyOptedOut(optedOut); });
}

void AnalyticsDispatcher::PauseDataUploading(bool paused, AnalyticsNetworkType mask) {
  const NetworkList networks = m_networks;
  ForMask(networks, mask, "PauseDataUploading", [&](AnalyticsNetwork& network) { network.PauseDataUploading(paused); });
}

void AnalyticsDispatcher::OnDeferredAppLinkFetched(std::string_view url, AnalyticsNetworkType mask) {
  const NetworkList networks = m_networks;
  // The link is passed on as a view, so a network that needs it after the call must make its own
  // copy.
  ForMask(networks, mask, "OnDeferredAppLinkFetched",
          [&](AnalyticsNetwork& network) { network.OnDeferredAppLinkFetched(url); });
}

AnalyticsDispatcher& AnalyticsManager::Dispatcher() {
  // Built at the first call, so code running during static initialisation can already use it; all
  // callers share this one object.
  static AnalyticsDispatcher dispatcher;
  return dispatcher;
}

}  // namespace vantrel::analytics
