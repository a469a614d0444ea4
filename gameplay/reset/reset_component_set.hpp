#pragma once

#include "gameplay/reset/reset_interfaces.hpp"

namespace yolkrise {

/// The reset parts found on one object; each may be missing.
struct ResetComponentSet {
  IResetBeforeSceneReload* BeforeSceneReload = nullptr;
  IResetAfterSceneReload* AfterSceneReload = nullptr;
  IResetAfterRevive* AfterRevive = nullptr;
};

}  // namespace yolkrise
