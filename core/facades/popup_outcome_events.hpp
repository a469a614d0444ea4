#pragma once

#include "core/runtime/event.hpp"

namespace yolkrise {

/// How an offered popup ends: dismissed after it was shown, or not shown at all. Exactly
/// one of the two is raised for each offer, so a waiting sequence always goes on.
struct PopupOutcomeEvents {
  vantrel::runtime::Event<> PopupDismissed;
  vantrel::runtime::Event<> PopupShowFailed;
};

}  // namespace yolkrise
