#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine::text {

/// One argument of a composite format: a whole number, a floating-point number (single or
/// double precision, which write differently by default) or text.
using FormatArg = std::variant<std::int64_t, float, double, std::string>;
using FormatArgs = std::vector<FormatArg>;

/// Expands a .NET composite format: "{index[,alignment][:specifier]}" with "{{" and "}}" for
/// braces. Numbers are written the same whatever the machine's locale: "D2" pads whole
/// numbers, "F2" and "N2" fix the decimals ("N" groups thousands with ","), "X" writes hex;
/// without a specifier a float is written in its shortest exact form (3 as "3").
/// Nothing when the format does not fit its arguments (an index past them, a broken brace,
/// a specifier the argument cannot take).
std::optional<std::string> TryFormatComposite(std::string_view format, std::span<const FormatArg> args);

/// The same, and a format that does not fit is written as it stands (logged once per format).
std::string FormatComposite(std::string_view format, std::span<const FormatArg> args);

/// The argument as "{0}" writes it.
std::string ToDisplayText(const FormatArg& arg);

}  // namespace engine::text
