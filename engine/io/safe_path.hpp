#pragma once

#include <string_view>

namespace engine {

/// Whether a name read from data can stand as one folder or file name: not empty, not "."
/// or "..", and without path separators.
bool IsPlainName(std::string_view name);

/// Whether a relative path read from data stays inside the folder it is joined to: not
/// empty, not absolute, no empty, "." or ".." parts, "/" as the only separator.
bool IsContainedRelativePath(std::string_view path);

}  // namespace engine
