/*
 * Turns layer names into positions in a back-to-front list.
 */
#include "engine/render/sorting_layers.hpp"

#include <algorithm>

#include <fmt/format.h>

#include "engine/log/log.hpp"

namespace engine {

SortingLayers::SortingLayers() : m_names{std::string(kDefault)} {}

void SortingLayers::Define(std::vector<std::string> backToFront) {
  if (std::find(backToFront.begin(), backToFront.end(), kDefault) == backToFront.end())
    backToFront.insert(backToFront.begin(), std::string(kDefault));
  m_names = std::move(backToFront);
  // Names still missing from the new list are logged again.
  m_reported.clear();
}

int SortingLayers::OrderOf(std::string_view name) {
  auto it = std::find(m_names.begin(), m_names.end(), name);
  if (it == m_names.end()) {
    if (m_reported.emplace(name).second)
      Log::Warning(fmt::format("Sorting layer \"{}\" is not defined; drawn in \"{}\"", name, kDefault));
    // Always found, as the constructor and Define both keep it listed. With "Sky", "Default", an
    // unknown name gives 1.
    it = std::find(m_names.begin(), m_names.end(), kDefault);
  }
  return static_cast<int>(it - m_names.begin());
}

}  // namespace engine
