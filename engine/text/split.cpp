#include "engine/text/split.hpp"

namespace engine {

std::vector<std::string_view> Split(std::string_view text, char separator, EmptyParts empty) {
  std::vector<std::string_view> parts;
  for (std::size_t start = 0;;) {
    const std::size_t end = text.find(separator, start);
    const std::string_view part = text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    if (empty == EmptyParts::Keep || !part.empty()) parts.push_back(part);
    if (end == std::string_view::npos) return parts;
    start = end + 1;
  }
}

}  // namespace engine
