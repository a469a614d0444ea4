#pragma once

#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace engine {

/// The named sorting layers, back to front. "Default" always exists; a renderer naming a
/// layer that is not defined is drawn in "Default" (logged once per name).
class SortingLayers {
 public:
  static constexpr std::string_view kDefault = "Default";

  SortingLayers();

  /// Replaces the layers; "Default" is added at the front when the list lacks it.
  void Define(std::vector<std::string> backToFront);
  const std::vector<std::string>& Names() const { return m_names; }
  /// Position of the layer in the drawing order; the position of "Default" when unknown.
  int OrderOf(std::string_view name);

 private:
  std::vector<std::string> m_names;
  std::unordered_set<std::string> m_reported;
};

}  // namespace engine
