#pragma once

#include <string_view>
#include <vector>

namespace engine {

enum class EmptyParts { Keep, Drop };

/// The parts of the text between separators, in order. With `Keep` there is always one part
/// more than there are separators (an empty text is one empty part); with `Drop` the empty
/// parts are left out. The parts view the text, so they live only as long as it does.
std::vector<std::string_view> Split(std::string_view text, char separator, EmptyParts empty = EmptyParts::Keep);

}  // namespace engine
