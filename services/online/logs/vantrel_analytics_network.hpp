#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "services/monetisation/analytics/analytics_log_sender.hpp"
#include "services/monetisation/analytics/analytics_network.hpp"
#include "services/online/backend/service.hpp"

namespace vantrel::analytics {

/// One parameter rename of the maker's analytics network.
struct KeyReplacement {
  std::string Key;
  std::string ReplacementKey;

  template <class V>
  friend void Fields(V& v, KeyReplacement& r) {
    v("Key", r.Key);
    v("ReplacementKey", r.ReplacementKey);
  }
};

/// The maker's own analytics backend: keeps events of the configured categories, renames
/// parameters, adds the device and version fields, names the event after its state or game
/// mode, and queues it for upload to the backend's "AnalyticsLog" endpoint, one request each,
/// surviving offline runs in the "vrLogs" folder.
class VantrelAnalyticsNetwork final : public AnalyticsNetwork {
 public:
  static constexpr std::string_view kEndpoint = "AnalyticsLog";

  VantrelAnalyticsNetwork();
  ~VantrelAnalyticsNetwork() override;

  bool _IsEnabled = true;
  Service AndroidService;
  Service IOSService;
  bool SendReports = true;
  /// Exact, case-sensitive category names.
  std::vector<std::string> SupportedEventCategories;
  /// Applied in order; an entry with an empty key renames nothing (logged at `Init`).
  std::vector<KeyReplacement> KeyReplacements;

  bool IsEnabled() const override { return _IsEnabled; }
  void Init() override;

  AnalyticsLogSender* Sender() { return m_sender.get(); }

  /// The name the backend gets: "LTV" names lose their first four characters (a name that
  /// is only "LTV" is kept); a state gives name_State; else a game mode gives
  /// Mode_Parts_name.
  static std::string ComposedName(std::string_view name, std::string_view state, std::string_view gameMode);

  template <class V>
  friend void Fields(V& v, VantrelAnalyticsNetwork& n) {
    v("_IsEnabled", n._IsEnabled);
    v("AndroidService", n.AndroidService);
    v("IOSService", n.IOSService);
    v("SendReports", n.SendReports);
    v("SupportedEventCategories", n.SupportedEventCategories);
    v("KeyReplacements", n.KeyReplacements);
  }

 protected:
  void LogEventToNetwork(AnalyticsEvent& event, double customerValue) override;

 private:
  void ApplyReplacements(engine::AnalyticsAttributes& data) const;
  static void AddCommonFields(engine::AnalyticsAttributes& data);

  std::unique_ptr<AnalyticsLogSender> m_sender;
};

}  // namespace vantrel::analytics
