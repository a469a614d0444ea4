#pragma once

#include <string>

#include "engine/routine/routine.hpp"

namespace vantrel::runtime {

/// Follows a background scene load; the loader runs each routine nested and waits for it,
/// so a listener can hold the load back (the activation waits for `OnSceneLoadComplete`).
class ISceneLoadListener {
 public:
  virtual ~ISceneLoadListener() = default;
  virtual engine::Routine OnSceneLoadStarted(std::string sceneName) = 0;
  /// `progress` runs from 0 to 1; a load waiting only for its activation reports 0.9.
  virtual engine::Routine OnSceneLoadProgressUpdated(std::string sceneName, float progress) = 0;
  virtual engine::Routine OnSceneLoadComplete(std::string sceneName) = 0;
};

}  // namespace vantrel::runtime
