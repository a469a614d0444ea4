#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/serialization/json_fwd.hpp"

namespace engine::serialization {

/// Free-form JSON trees (dictionaries and lists) to and from text. Numbers and booleans are
/// written exactly as the field tables write them, so a tree written here reads into a
/// record with the same values and the other way round. Neither function throws.

/// Compact text (no indentation); bytes that are not UTF-8 inside strings are replaced.
std::string DumpJson(const Json& value);

/// Parses JSON text; nothing (with the parser's message in `error` when given) when the
/// text is not JSON.
std::optional<Json> ParseJson(std::string_view text, std::string* error = nullptr);

}  // namespace engine::serialization
