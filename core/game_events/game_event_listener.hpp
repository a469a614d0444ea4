#pragma once

#include "core/runtime/vantrel_config_asset.hpp"

namespace vantrel::runtime {

/// Something that reacts when a `GameEvent` is raised.
class IGameEventListener {
 public:
  virtual ~IGameEventListener() = default;
  /// `argument` is the configuration asset the event was raised with, or null.
  virtual void OnEventRaised(VantrelConfigAsset* argument) = 0;
};

}  // namespace vantrel::runtime
