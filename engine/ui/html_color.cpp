/*
 * Turns colour text into a Color by way of one packed 32-bit number, red in the top byte and alpha
 * in the lowest. Text without a leading # is looked up by name; the rest is read as hex digits and
 * widened to eight before unpacking.
 */
#include "engine/ui/html_color.hpp"

#include <array>
#include <cctype>
#include <string>
#include <utility>

namespace engine::ui {

namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Names must be lower case here, since the lookup lowers only the text it is given.
constexpr std::array<std::pair<std::string_view, std::uint32_t>, 21> kNamed{{
    {"red", 0xFF0000FF},     {"cyan", 0x00FFFFFF},    {"blue", 0x0000FFFF},  {"darkblue", 0x0000A0FF},
    {"lightblue", 0xADD8E6FF}, {"purple", 0x800080FF}, {"yellow", 0xFFFF00FF}, {"lime", 0x00FF00FF},
    {"fuchsia", 0xFF00FFFF}, {"white", 0xFFFFFFFF},   {"silver", 0xC0C0C0FF}, {"grey", 0x808080FF},
    {"black", 0x000000FF},   {"orange", 0xFFA500FF},  {"brown", 0xA52A2AFF}, {"maroon", 0x800000FF},
    {"green", 0x008000FF},   {"olive", 0x808000FF},   {"navy", 0x000080FF},  {"teal", 0x008080FF},
    {"magenta", 0xFF00FFFF},
}};

Color FromRgba(std::uint32_t rgba) {
  return {static_cast<float>((rgba >> 24) & 0xFF) / 255.0f, static_cast<float>((rgba >> 16) & 0xFF) / 255.0f,
          static_cast<float>((rgba >> 8) & 0xFF) / 255.0f, static_cast<float>(rgba & 0xFF) / 255.0f};
}

}  // namespace

std::optional<Color> ParseHtmlColor(std::string_view text) {
  if (text.empty()) return std::nullopt;
  if (text[0] != '#') {
    std::string lower(text);
    // The cast matters: tolower is undefined for negative char values other than EOF.
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (const auto& [name, rgba] : kNamed)
      if (name == lower) return FromRgba(rgba);
    return std::nullopt;
  }
  const std::string_view digits = text.substr(1);
  const std::size_t n = digits.size();
  // At most eight digits pass, so the shifts below cannot push any out of 32 bits.
  if (n != 3 && n != 4 && n != 6 && n != 8) return std::nullopt;
  std::uint32_t value = 0;
  for (const char c : digits) {
    const int d = HexDigit(c);
    if (d < 0) return std::nullopt;
    value = (value << 4) | static_cast<std::uint32_t>(d);
  }
  if (n <= 4) {
    // Each short digit stands for itself twice: "#F80" is "#FF8800".
    std::uint32_t wide = 0;
    for (std::size_t i = 0; i < n; ++i) {
      // Takes digits from the left: for "#F80" the shifts are 8, 4 and 0, and wide grows 0xFF,
      // 0xFF88, 0xFF8800.
      const std::uint32_t d = (value >> (4 * (n - 1 - i))) & 0xF;
      wide = (wide << 8) | (d << 4) | d;
    }
    value = wide;
  }
  // Forms without alpha become opaque: 0xFF8800 turns into 0xFF8800FF.
  if (n == 3 || n == 6) value = (value << 8) | 0xFF;
  return FromRgba(value);
}

}  // namespace engine::ui
