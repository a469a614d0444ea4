// Feeds arbitrary texts to the install-referrer reading, as the store's answer would reach it,
// and to the device profile that plays the store on the desktop. Whatever they hold: no crash,
// and a campaign value never holds the separators it was cut at.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/platform/android_bridge.hpp"
#include "fuzz/fuzz_input.hpp"
#include "services/monetisation/analytics/install_referrer_tracker.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text = yolkrise::fuzz::InputText(data, size);
  for (const std::string& value : {vantrel::analytics::InstallReferrerTracker::ParseSource(text),
                                   vantrel::analytics::InstallReferrerTracker::ParseMedium(text)}) {
    if (value.find('&') != std::string::npos || value.find('=') != std::string::npos) std::abort();
    if (value.size() > text.size()) std::abort();
  }
  (void)engine::DeviceProfile::Parse(text);
  return 0;
}
