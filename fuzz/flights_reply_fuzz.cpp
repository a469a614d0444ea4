// Feeds arbitrary text to the flights reply reader. Whatever it holds: no crash, and the
// dictionary holds only texts under "FlightVersion" and "LastUpdateHash", and under every other
// name either one dictionary of texts or a list of dictionaries of texts, none of them "-".
#include <cstdint>
#include <cstdlib>

#include "engine/serialization/json_fields.hpp"
#include "fuzz/fuzz_input.hpp"
#include "services/online/flights/flights_response.hpp"

namespace {
void CheckTexts(const engine::serialization::Json& fields) {
  if (!fields.is_object()) std::abort();
  for (const auto& [name, value] : fields.items())
    if (!value.is_string()) std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto reply = vantrel::flights::FlightsResponse::Parse(yolkrise::fuzz::InputText(data, size));
  if (!reply.is_object()) std::abort();
  for (const auto& [name, value] : reply.items()) {
    if (value.is_string()) {
      if (name != "FlightVersion" && name != "LastUpdateHash") std::abort();
    } else if (value.is_array()) {
      for (const auto& record : value) {
        CheckTexts(record);
        for (const auto& [field, text] : record.items())
          if (text == "-") std::abort();
      }
    } else {
      CheckTexts(value);
    }
  }
  return 0;
}
