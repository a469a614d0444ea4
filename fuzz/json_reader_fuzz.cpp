// Feeds arbitrary text to the JSON reader every file, save and reply goes through, and holds it
// against the library's own parser: the same texts are taken, and a text taken gives the same
// tree, member order and kind of every number included. A difference would change what the
// game reads without any error to show for it.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/serialization/json_codec.hpp"
#include "fuzz/fuzz_input.hpp"

namespace {

using Json = nlohmann::ordered_json;

bool SameTree(const Json& a, const Json& b) {
  if (a.type() != b.type()) return false;
  switch (a.type()) {
    case Json::value_t::object: {
      if (a.size() != b.size()) return false;
      auto ib = b.items().begin();
      for (const auto& [key, value] : a.items()) {
        if (key != ib.key() || !SameTree(value, ib.value())) return false;
        ++ib;
      }
      return true;
    }
    case Json::value_t::array:
      if (a.size() != b.size()) return false;
      for (std::size_t i = 0; i < a.size(); ++i)
        if (!SameTree(a[i], b[i])) return false;
      return true;
    case Json::value_t::number_float: {
      // Bit for bit: NaN cannot come from JSON text, and -0 must stay -0.
      const double x = a.get<double>();
      const double y = b.get<double>();
      return std::memcmp(&x, &y, sizeof x) == 0;
    }
    default:
      return a == b;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text = yolkrise::fuzz::InputText(data, size);
  std::string error;
  const auto ours = engine::serialization::ParseJson(text, &error);
  const Json theirs = Json::parse(text, nullptr, false);
  if (ours.has_value() == theirs.is_discarded()) std::abort();
  if (!ours) {
    if (error.empty()) std::abort();
    return 0;
  }
  if (!SameTree(*ours, theirs)) std::abort();
  return 0;
}
