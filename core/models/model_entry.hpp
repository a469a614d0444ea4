#pragma once

#include <string>
#include <utility>

namespace vantrel::models {

/// One line of the manifest: a saved model's identifier and full class name.
struct ModelEntry {
  std::string Id;
  std::string Type;

  ModelEntry() = default;
  ModelEntry(std::string id, std::string type) : Id(std::move(id)), Type(std::move(type)) {}
};

}  // namespace vantrel::models
