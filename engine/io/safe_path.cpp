/*
 * Judges names and paths by their text alone, the path check passing each part to the name check.
 */
#include "engine/io/safe_path.hpp"

namespace engine {

bool IsPlainName(std::string_view name) {
  if (name.empty() || name == "." || name == "..") return false;
  return name.find_first_of("/\\") == std::string_view::npos && name.find('\0') == std::string_view::npos;
}

bool IsContainedRelativePath(std::string_view path) {
  if (path.empty()) return false;
  // With <=, "a/" gets one more pass at start 2, whose empty part is refused.
  for (std::size_t start = 0; start <= path.size();) {
    const std::size_t slash = path.find('/', start);
    const std::size_t end = slash == std::string_view::npos ? path.size() : slash;
    if (!IsPlainName(path.substr(start, end - start))) return false;
    start = end + 1;
  }
  return true;
}

}  // namespace engine
