// Feeds arbitrary text to the readers of values kept as text in the settings store: dates
// (the round-trip form and the older platform form) and comma-separated lists. A date that
// reads must write and read back as the same instant; a list must join back to its text.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/settings/settings_store_utility.hpp"
#include "engine/settings/settings_store.hpp"
#include "fuzz/fuzz_input.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using vantrel::SettingsStoreUtility;
  const std::string_view text = yolkrise::fuzz::InputText(data, size);

  SettingsStoreUtility::DateTime date;
  if (SettingsStoreUtility::ParseDate(text, date)) {
    const std::string written = SettingsStoreUtility::FormatDate(date);
    SettingsStoreUtility::DateTime back;
    if (!SettingsStoreUtility::ParseDate(written, back) || back != date) std::abort();
  }

  // Never saved: the store only holds the value for the readers.
  static engine::SettingsStore store("/nonexistent/yolkrise-fuzz/settings.json");
  engine::SettingsStore::Install(&store);
  store.SetString("list", text);
  std::string joined;
  const auto items = SettingsStoreUtility::LoadListFromString("list");
  for (std::size_t i = 0; i < items.size(); ++i) joined += (i == 0 ? "" : ",") + items[i];
  if (joined != text) std::abort();
  const auto fallback = SettingsStoreUtility::DateTime{};
  store.SetString("date", text);
  (void)SettingsStoreUtility::GetDate("date", fallback);
  engine::SettingsStore::Install(nullptr);
  return 0;
}
