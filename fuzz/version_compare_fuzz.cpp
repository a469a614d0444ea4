// Feeds arbitrary version texts to the version comparison the update popup uses: three
// texts, one a line. Whatever they hold, "higher" must be an order: never both ways, never a
// text over itself, and a chain of two "higher" steps also higher end to end.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "fuzz/fuzz_input.hpp"
#include "gameplay/scenes/version_update_popup.hpp"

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
  return 0;
}
