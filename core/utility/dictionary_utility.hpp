#pragma once

#include <fmt/format.h>

#include <stdexcept>
#include <string>
#include <unordered_map>

namespace vantrel::runtime {

class DictionaryUtility final {
 public:
  DictionaryUtility() = delete;

  /// A text-keyed copy of a map: each key is written in its text form, values unchanged.
  /// Throws std::invalid_argument when two keys have the same text form.
  template <class Map>
  static std::unordered_map<std::string, typename Map::mapped_type> ConvertIDictionaryToDictionary(const Map& map) {
    std::unordered_map<std::string, typename Map::mapped_type> out;
    out.reserve(map.size());
    for (const auto& [key, value] : map) {
      std::string text = fmt::format("{}", key);
      if (!out.emplace(text, value).second)
        throw std::invalid_argument("An item with the same key has already been added. Key: " + text);
    }
    return out;
  }
};

}  // namespace vantrel::runtime
