// Feeds arbitrary colour texts (rich-text tags, remote configuration) to the HTML colour
// reader. Whatever it holds: a colour read has channels in 0..1, and written back as
// "#RRGGBBAA" it reads as the same colour.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "engine/ui/html_color.hpp"
#include "fuzz/fuzz_input.hpp"

namespace {

int Byte(float channel) { return static_cast<int>(std::lround(channel * 255.0f)); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto color = engine::ui::ParseHtmlColor(yolkrise::fuzz::InputText(data, size));
  if (!color) return 0;
  for (const float channel : {color->r, color->g, color->b, color->a})
    if (!(channel >= 0.0f && channel <= 1.0f)) std::abort();
  char written[10];
  std::snprintf(written, sizeof written, "#%02X%02X%02X%02X", Byte(color->r), Byte(color->g), Byte(color->b),
                Byte(color->a));
  const auto again = engine::ui::ParseHtmlColor(written);
  if (!again || *again != *color) std::abort();
  return 0;
}
