#pragma once

#include <optional>
#include <string_view>

#include "engine/math/vec.hpp"

namespace engine::ui {

/// An HTML colour: "#RGB", "#RGBA", "#RRGGBB" or "#RRGGBBAA" (hex digits, either case), or
/// one of the common colour names ("red", "blue", "white", ...). Nothing for anything else.
std::optional<Color> ParseHtmlColor(std::string_view text);

}  // namespace engine::ui
