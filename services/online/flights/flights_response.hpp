#pragma once

#include <string_view>

#include "engine/serialization/json_fwd.hpp"

namespace vantrel::flights {

/// The flights backend's line-oriented reply read into a dictionary (a JSON object, members in
/// the order first met). Three kinds of line count; every other line is skipped:
///
/// - a data record, "dataType=NAME;;;dataValue=F1=V1;F2=V2;;;REST": one record of the data
///   NAME. A NAME whose records are written with fields "key" and "value" (or "ConfigKey" and
///   "ConfigValue") is one dictionary of them all; any other NAME is a list of its records'
///   field dictionaries. A field written "-" is left out. The first record of a NAME decides
///   its kind: a later record of the other kind is dropped, logged;
/// - a flight line "flight=NUMBER;;;": the first gives "FlightVersion" (text as sent);
/// - a hash line "lastUpdateHash=HASH;;;": the first gives "LastUpdateHash".
///
/// A flight or hash line without "=" gives the empty text. Never throws.
class FlightsResponse {
 public:
  static engine::serialization::Json Parse(std::string_view text);
};

}  // namespace vantrel::flights
