// Feeds arbitrary version texts to the version comparisons of the update popup and of the
// analytics' migration: three texts, one a line. Whatever they hold, each must be an order:
// never both ways, never a text over itself, and a chain of two steps also a step end to end.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "fuzz/fuzz_input.hpp"
#include "gameplay/scenes/version_update_popup.hpp"
#include "services/monetisation/analytics/version_comparer.hpp"

namespace {

std::string_view NextLine(std::string_view& text) {
  const std::size_t end = text.find('\n');
  const std::string_view line = text.substr(0, end);
  text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
  return line;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using yolkrise::VersionUpdatePopup;
  std::string_view text = yolkrise::fuzz::InputText(data, size);
  const std::string_view a = NextLine(text);
  const std::string_view b = NextLine(text);
  const std::string_view c = text;

  const bool ab = VersionUpdatePopup::IsVersionHigher(a, b);
  const bool ba = VersionUpdatePopup::IsVersionHigher(b, a);
  const bool bc = VersionUpdatePopup::IsVersionHigher(b, c);
  if (ab && ba) std::abort();
  if (VersionUpdatePopup::IsVersionHigher(a, a)) std::abort();
  if (ab && bc && !VersionUpdatePopup::IsVersionHigher(a, c)) std::abort();

  using yolkrise::VersionComparer;
  const int ordAB = VersionComparer::CompareVersions(a, b);
  const int ordBC = VersionComparer::CompareVersions(b, c);
  if (ordAB < -1 || ordAB > 1) std::abort();
  if (ordAB != -VersionComparer::CompareVersions(b, a)) std::abort();
  if (VersionComparer::CompareVersions(a, a) != 0) std::abort();
  if (ordAB == -1 && ordBC == -1 && VersionComparer::CompareVersions(a, c) != -1) std::abort();
  return 0;
}
