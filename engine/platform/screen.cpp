#include "engine/platform/screen.hpp"

#include <algorithm>

namespace engine {

void Screen::SetSize(int width, int height) {
  s_width = std::max(width, 1);
  s_height = std::max(height, 1);
}

}  // namespace engine
