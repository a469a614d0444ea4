#pragma once

#include <string>
#include <vector>

namespace engine {
class GameObject;
}

namespace yolkrise::testing {

/// The texts the root canvases draw now (those with an alpha that shows), and those of them
/// that spill out of their own box, each as its object's name and its text. With `only`, the
/// canvas of that object alone.
struct DrawnTexts {
  std::vector<std::string> shown;
  std::vector<std::string> spilling;

  static DrawnTexts Collect(const engine::GameObject* only = nullptr);
};

}  // namespace yolkrise::testing
