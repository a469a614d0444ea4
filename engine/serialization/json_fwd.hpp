#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/serialization/record.hpp"

namespace engine::serialization {

/// The JSON tree of the data files: objects keep their members in the order written.
/// Declared only, like the record conversions below: headers name them in signatures,
/// references and templates, and the code that looks inside a tree, or instantiates such a
/// template, includes `json_fields.hpp`.
using Json = nlohmann::ordered_json;

/// Conversion of one value to and from JSON (defined in `json_fields.hpp`). A type with a
/// conversion of its own declares its specialisation next to the type, its members defined
/// where JSON is at hand.
template <class T, class Enable = void>
struct JsonValue;

/// Overwrites a record from JSON; fields the text does not name keep their values and
/// unknown names are ignored. Returns one message per value of the wrong type.
template <Record T>
std::vector<std::string> OverwriteFromJson(const Json& j, T& record, const std::string& path = "$");
/// Overwrites a record from JSON text; a parse failure is reported as the one error.
template <Record T>
std::vector<std::string> OverwriteFromJsonText(std::string_view text, T& record);
/// The record as a JSON object, its fields in declaration order.
template <Record T>
Json ToJson(const T& record);

}  // namespace engine::serialization
