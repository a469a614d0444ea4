/*
 * Converts delivered texts to the kinds found in a shape: TypedLike walks objects and lists
 * alongside the shape, and TypedText reads each text it reaches.
 */
#include "core/config/delivered_texts.hpp"

#include <charconv>
#include <cstdint>
#include <string>

#include "engine/serialization/json_fields.hpp"
#include "engine/text/ascii_case.hpp"

namespace vantrel {

namespace {

using engine::serialization::Json;

// Accepts a text only when it is used up to its end: as a whole number "3" reads as 3, while "3.5"
// and "3 " fail, as does a number too large for T.
template <class T>
bool ReadWhole(const std::string& text, T& value) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return !text.empty() && error == std::errc() && end == text.data() + text.size();
}

Json TypedText(const std::string& text, const Json& shape) {
  if (shape.is_boolean()) {
    const std::string lower = engine::text::AsciiLower(text);
    if (lower == "true" || lower == "1") return true;
    if (lower == "false" || lower == "0") return false;
  } else if (shape.is_number_integer()) {
    std::int64_t whole = 0;
    if (ReadWhole(text, whole)) return whole;
  } else if (shape.is_number_float()) {
    double number = 0.0;
    if (ReadWhole(text, number)) return number;
  }
  // Also reached by a text that failed to read above: "maybe" for a flag comes back as "maybe".
  return text;
}

}  // namespace

Json DeliveredTexts::TypedLike(const Json& delivered, const Json& shape) {
  if (delivered.is_string()) return TypedText(delivered.get<std::string>(), shape);
  if (delivered.is_object() && shape.is_object()) {
    Json typed = Json::object();
    for (const auto& [name, value] : delivered.items()) {
      const auto known = shape.find(name);
      typed[name] = known == shape.end() ? value : TypedLike(value, *known);
    }
    return typed;
  }
  // An empty shape list has no first record to compare with, so the delivered list then comes back
  // unchanged.
  if (delivered.is_array() && shape.is_array() && !shape.empty()) {
    Json typed = Json::array();
    for (const Json& record : delivered) typed.push_back(TypedLike(record, shape.front()));
    return typed;
  }
  return delivered;
}

}  // namespace vantrel
