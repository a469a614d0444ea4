#include "engine/text/composite_format.hpp"

#include <cctype>
#include <cmath>
#include <mutex>
#include <set>

#include <fmt/format.h>

#include "engine/log/log.hpp"

namespace engine::text {

namespace {

struct Placeholder {
  std::size_t index = 0;
  int alignment = 0;
  std::string_view specifier;
};

// Reads "index[,alignment][:specifier]" up to the closing brace at `end`.
bool ParsePlaceholder(std::string_view body, Placeholder& out) {
  std::size_t i = 0;
  auto skipBlanks = [&] {
    while (i < body.size() && body[i] == ' ') ++i;
  };
  if (i >= body.size() || !std::isdigit(static_cast<unsigned char>(body[i]))) return false;
  while (i < body.size() && std::isdigit(static_cast<unsigned char>(body[i]))) {
    out.index = out.index * 10 + static_cast<std::size_t>(body[i] - '0');
    if (out.index > 1'000'000) return false;
    ++i;
  }
  skipBlanks();
  if (i < body.size() && body[i] == ',') {
    ++i;
    skipBlanks();
    bool negative = false;
    if (i < body.size() && body[i] == '-') {
      negative = true;
      ++i;
    }
    if (i >= body.size() || !std::isdigit(static_cast<unsigned char>(body[i]))) return false;
    int width = 0;
    while (i < body.size() && std::isdigit(static_cast<unsigned char>(body[i]))) {
      width = width * 10 + (body[i] - '0');
      if (width > 10'000) return false;
      ++i;
    }
    out.alignment = negative ? -width : width;
    skipBlanks();
  }
  if (i < body.size() && body[i] == ':') {
    out.specifier = body.substr(i + 1);
    return true;
  }
  return i == body.size();
}

// "N2" and the like: the letter and its optional precision.
bool SplitSpecifier(std::string_view spec, char& letter, std::optional<int>& precision) {
  if (spec.empty()) return false;
  letter = static_cast<char>(std::toupper(static_cast<unsigned char>(spec[0])));
  if (spec.size() == 1) return true;
  int p = 0;
  for (const char c : spec.substr(1)) {
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    p = p * 10 + (c - '0');
    if (p > 99) return false;
  }
  precision = p;
  return true;
}

std::string GroupThousands(const std::string& digits) {
  const std::size_t point = digits.find('.');
  const std::size_t intEnd = point == std::string::npos ? digits.size() : point;
  const std::size_t intStart = !digits.empty() && digits[0] == '-' ? 1 : 0;
  std::string grouped(digits, 0, intStart);
  for (std::size_t i = intStart; i < intEnd; ++i) {
    if (i > intStart && (intEnd - i) % 3 == 0) grouped += ',';
    grouped += digits[i];
  }
  grouped.append(digits, intEnd, std::string::npos);
  return grouped;
}

std::string ShortestFloat(double value, bool single) {
  std::string text = single ? fmt::format("{}", static_cast<float>(value)) : fmt::format("{}", value);
  for (char& c : text)
    if (c == 'e') c = 'E';
  if (text == "inf") return "Infinity";
  if (text == "-inf") return "-Infinity";
  if (text == "nan" || text == "-nan") return "NaN";
  return text;
}

std::optional<std::string> FormatInteger(std::int64_t value, std::string_view spec) {
  if (spec.empty()) return std::to_string(value);
  char letter = 0;
  std::optional<int> precision;
  if (!SplitSpecifier(spec, letter, precision)) return std::nullopt;
  switch (letter) {
    case 'D': {
      std::string digits = std::to_string(value < 0 ? -static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value));
      if (precision && static_cast<int>(digits.size()) < *precision)
        digits.insert(0, static_cast<std::size_t>(*precision) - digits.size(), '0');
      return value < 0 ? "-" + digits : digits;
    }
    case 'X': {
      const auto bits = static_cast<std::uint64_t>(value);
      std::string hex = spec[0] == 'x' ? fmt::format("{:x}", bits) : fmt::format("{:X}", bits);
      if (precision && static_cast<int>(hex.size()) < *precision)
        hex.insert(0, static_cast<std::size_t>(*precision) - hex.size(), '0');
      return hex;
    }
    case 'F':
      return fmt::format("{:.{}f}", static_cast<double>(value), precision.value_or(2));
    case 'N':
      return GroupThousands(fmt::format("{:.{}f}", static_cast<double>(value), precision.value_or(2)));
    default:
      return std::nullopt;
  }
}

std::optional<std::string> FormatFloating(double value, bool single, std::string_view spec) {
  if (spec.empty()) return ShortestFloat(value, single);
  char letter = 0;
  std::optional<int> precision;
  if (!SplitSpecifier(spec, letter, precision)) return std::nullopt;
  if (!std::isfinite(value)) return ShortestFloat(value, single);
  switch (letter) {
    case 'F':
      return fmt::format("{:.{}f}", value, precision.value_or(2));
    case 'N':
      return GroupThousands(fmt::format("{:.{}f}", value, precision.value_or(2)));
    case 'P':
      return GroupThousands(fmt::format("{:.{}f}", value * 100.0, precision.value_or(2))) + " %";
    case 'G':
      return ShortestFloat(value, single);
    default:
      return std::nullopt;  // "D" and "X" take whole numbers only
  }
}

std::optional<std::string> FormatArgument(const FormatArg& arg, std::string_view spec) {
  if (const auto* i = std::get_if<std::int64_t>(&arg)) return FormatInteger(*i, spec);
  if (const auto* f = std::get_if<float>(&arg)) return FormatFloating(*f, true, spec);
  if (const auto* d = std::get_if<double>(&arg)) return FormatFloating(*d, false, spec);
  return std::get<std::string>(arg);  // text ignores specifiers
}

void Align(std::string& text, int alignment) {
  const auto width = static_cast<std::size_t>(alignment < 0 ? -alignment : alignment);
  if (text.size() >= width) return;
  if (alignment > 0)
    text.insert(0, width - text.size(), ' ');
  else
    text.append(width - text.size(), ' ');
}

}  // namespace

std::optional<std::string> TryFormatComposite(std::string_view format, std::span<const FormatArg> args) {
  std::string out;
  out.reserve(format.size() + 16);
  for (std::size_t i = 0; i < format.size(); ++i) {
    const char c = format[i];
    if (c == '}') {
      if (i + 1 < format.size() && format[i + 1] == '}') {
        out += '}';
        ++i;
        continue;
      }
      return std::nullopt;
    }
    if (c != '{') {
      out += c;
      continue;
    }
    if (i + 1 < format.size() && format[i + 1] == '{') {
      out += '{';
      ++i;
      continue;
    }
    const std::size_t close = format.find('}', i + 1);
    if (close == std::string_view::npos) return std::nullopt;
    Placeholder placeholder;
    if (!ParsePlaceholder(format.substr(i + 1, close - i - 1), placeholder)) return std::nullopt;
    if (placeholder.index >= args.size()) return std::nullopt;
    auto written = FormatArgument(args[placeholder.index], placeholder.specifier);
    if (!written) return std::nullopt;
    Align(*written, placeholder.alignment);
    out += *written;
    i = close;
  }
  return out;
}

std::string FormatComposite(std::string_view format, std::span<const FormatArg> args) {
  if (auto text = TryFormatComposite(format, args)) return std::move(*text);
  static std::mutex mutex;
  static std::set<std::string, std::less<>> logged;
  {
    std::lock_guard lock(mutex);
    if (logged.emplace(format).second)
      Log::Warning("Format text does not fit its " + std::to_string(args.size()) + " argument(s), shown as written: \"" +
                   std::string(format) + "\"");
  }
  return std::string(format);
}

std::string ToDisplayText(const FormatArg& arg) { return *FormatArgument(arg, {}); }

}  // namespace engine::text
