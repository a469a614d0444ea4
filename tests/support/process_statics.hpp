#pragma once

namespace yolkrise::testing {

/// Everything static that one test can leave behind for the next, back to its state at
/// launch: every static that joined `engine::StaticRegistry` (the facades' slots, the
/// registries and caches, the platform's stand-ins, the log switches).
void ResetProcessStatics();

}  // namespace yolkrise::testing
