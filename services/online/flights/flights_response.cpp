/*
 * Walks the reply line by line and lets each recognised line add to one JSON object. Data lines
 * are cut into pieces and then fields, and land under their record's name, while flight and hash
 * lines fill one member each. Line order matters: a name's first record fixes whether it is an
 * object or an array, and the first marker of a kind wins.
 */
#include "services/online/flights/flights_response.hpp"

#include <string>
#include <vector>

#include "engine/log/log.hpp"
#include "engine/serialization/json_fields.hpp"

namespace vantrel::flights {

namespace {

using engine::serialization::Json;

bool Has(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

// The pieces of the text between separators; `keepEmpty` keeps empty pieces.
std::vector<std::string_view> SplitAt(std::string_view text, std::string_view separator, bool keepEmpty) {
  // The pieces are views into the text, which must outlive them, and the separator must not be
  // empty or the loop would never advance. "a;;b" cut at ";" gives "a", "", "b" with keepEmpty and
  // "a", "b" without.
  std::vector<std::string_view> pieces;
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = text.find(separator, start);
    const std::string_view piece = text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    if (keepEmpty || !piece.empty()) pieces.push_back(piece);
    if (end == std::string_view::npos) return pieces;
    start = end + separator.size();
  }
}

enum class Shape { Config, KeyValue, List };

// The record's name, or the empty text when its first piece is not "dataType=NAME".
std::string RecordName(std::string_view piece) {
  const auto parts = SplitAt(piece, "=", false);
  return parts.size() == 2 ? std::string(parts[1]) : std::string();
}

Json RecordFields(std::string_view piece) {
  Json fields = Json::object();
  constexpr std::string_view kValueTag = "dataValue=";
  const std::size_t tag = piece.find(kValueTag);
  if (tag == std::string_view::npos) return fields;
  // The tag is cut out so that the first field reads like the others: "dataValue=key=a;value=-"
  // becomes "key=a;value=-" and yields only key. A field such as "k=a=b" splits into three parts
  // and is left out.
  std::string rest(piece.substr(0, tag));
  rest += piece.substr(tag + kValueTag.size());
  for (const std::string_view field : SplitAt(rest, ";", false)) {
    const auto parts = SplitAt(field, "=", false);
    if (parts.size() != 2 || parts[1] == "-") continue;
    fields[std::string(parts[0])] = std::string(parts[1]);
  }
  return fields;
}

std::string FieldText(const Json& fields, const char* name) {
  const auto it = fields.find(name);
  return it == fields.end() ? std::string() : it->get<std::string>();
}

void ReadRecord(std::string_view line, Json& reply) {
  const auto pieces = SplitAt(line, ";;;", false);
  // Empty pieces are not counted, so "dataType=D;;;dataValue=key=a;value=1;;;" has two pieces and
  // is skipped.
  if (pieces.size() != 3) return;
  const std::string name = RecordName(pieces[0]);
  const std::string_view values = pieces[1];
  const Shape shape = Has(values, "ConfigKey") && Has(values, "ConfigValue") ? Shape::Config
                      : Has(values, "key") && Has(values, "value")           ? Shape::KeyValue
                                                                             : Shape::List;
  const bool dictionary = shape != Shape::List;
  auto entry = reply.find(name);
  if (entry == reply.end()) {
    // Done before the fields are read, so a name whose first record holds none still appears, as
    // an empty object or array.
    reply[name] = dictionary ? Json::object() : Json::array();
    entry = reply.find(name);
  } else if (dictionary ? !entry->is_object() : !entry->is_array()) {
    engine::Log::Warning("Flights: a record of \"" + name + "\" is shaped unlike its first record; dropped");
    return;
  }
  const Json fields = RecordFields(values);
  if (fields.empty()) return;
  if (shape == Shape::Config)
    (*entry)[FieldText(fields, "ConfigKey")] = FieldText(fields, "ConfigValue");
  else if (shape == Shape::KeyValue)
    (*entry)[FieldText(fields, "key")] = FieldText(fields, "value");
  else
    entry->push_back(fields);
}

// The value of a "name=value;;;" line: its first piece's second "=" part, empty without one.
void ReadMarker(std::string_view line, const char* key, Json& reply) {
  // An earlier line has already answered, even if with the empty text.
  if (reply.contains(key)) return;
  const auto pieces = SplitAt(line, ";;;", false);
  const auto parts = SplitAt(pieces.empty() ? std::string_view() : pieces[0], "=", true);
  reply[key] = parts.size() >= 2 ? std::string(parts[1]) : std::string();
}

}  // namespace

Json FlightsResponse::Parse(std::string_view text) {
  Json reply = Json::object();
  for (const std::string_view line : SplitAt(text, "\n", false)) {
    // Tested first, so a record that mentions "flight" is still read as a record.
    if (Has(line, "dataType") && Has(line, "dataValue"))
      ReadRecord(line, reply);
    else if (Has(line, "flight"))
      ReadMarker(line, "FlightVersion", reply);
    else if (Has(line, "lastUpdateHash"))
      ReadMarker(line, "LastUpdateHash", reply);
  }
  return reply;
}

}  // namespace vantrel::flights
