// Feeds arbitrary texts to the readers of queued log items, as a file left in a log folder
// would be read. Whatever they hold: no crash, and an item that reads writes back to text
// that reads again to the same fields.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/serialization/json_codec.hpp"
#include "engine/serialization/json_fields.hpp"
#include "fuzz/fuzz_input.hpp"
#include "services/monetisation/analytics/analytics_log_sender.hpp"
#include "services/monetisation/analytics/crash_reporter.hpp"
#include "services/monetisation/analytics/error_log_reporter.hpp"

namespace {

template <class Item>
void RoundTrip(std::string_view text) {
  using Queue = vantrel::analytics::PersistentLogQueue<Item>;
  const auto item = Queue::Parse(text);
  if (!item) return;
  const std::string written = engine::serialization::DumpJson(engine::serialization::ToJson(*item));
  const auto again = Queue::Parse(written);
  if (!again) std::abort();
  if (engine::serialization::DumpJson(engine::serialization::ToJson(*again)) != written) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text = yolkrise::fuzz::InputText(data, size);
  RoundTrip<vantrel::analytics::ErrorLogInfo>(text);
  RoundTrip<vantrel::crash_logger::CrashInfo>(text);
  RoundTrip<vantrel::analytics::VantrelAnalyticsEventInfo>(text);
  if (const auto info = vantrel::analytics::PersistentLogQueue<vantrel::analytics::VantrelAnalyticsEventInfo>::Parse(text))
    (void)vantrel::analytics::AnalyticsLogText(info->Event());
  return 0;
}
