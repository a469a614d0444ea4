#pragma once

#include <functional>
#include <utility>

#include "core/runtime/static_slot.hpp"

namespace yolkrise {

/// What the mini-games (gameplay) tell the first scene load: whether this launch opens
/// the mini-game scene. The mini-game service installs its query; until then the answer
/// is false.
class MiniGameLaunch {
 public:
  using Query = std::function<bool()>;

  /// An empty query uninstalls it.
  static void Install(Query query) { s_query = std::move(query); }
  static bool IsMinigameInitialSceneOnNextLaunch() { return s_query.Get() && s_query.Get()(); }

 private:
  static inline vantrel::runtime::StaticSlot<Query> s_query;
};

}  // namespace yolkrise
