// Feeds arbitrary texts to the readers of queued log items, as a file left in a log folder
// would be read. Whatever they hold: no crash, and an item that reads writes back to text
// that reads again to the same fields. Queued again, as a real file in a queue's folder of the
// data folder, it lands inside that folder, the next start's queue finds it and reads it back
// the same, and once taken out the folder is empty.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/serialization/json_codec.hpp"
#include "engine/serialization/json_fields.hpp"
#include "fuzz/fuzz_data_folder.hpp"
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

  const auto& folder = yolkrise::fuzz::FuzzDataFolder::Get();
  Item queued = *item;
  {
    Queue queue("Fuzz queue", "FuzzLogs");
    if (!queue.Enqueue(queued) || queue.Count() != 1 || !folder.Holds(queue.ItemPath(queued.Key()))) std::abort();
  }
  Queue restarted("Fuzz queue", "FuzzLogs");
  const auto back = restarted.Dequeue();
  if (!back || back->Key() != queued.Key()) std::abort();
  if (engine::serialization::DumpJson(engine::serialization::ToJson(*back)) !=
      engine::serialization::DumpJson(engine::serialization::ToJson(queued)))
    std::abort();
  if (restarted.Count() != 0) std::abort();
  for (const std::string& entry : folder.Entries())
    if (entry != "FuzzLogs") std::abort();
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
