#pragma once

namespace yolkrise::testing {

/// Everything static that one test can leave behind for the next, back to its state at
/// launch: the game's facades and registries (`ResetGameplayStatics`), the models' type list,
/// the platform's stand-ins (screen size, folders, settings store, clocks, hardware and
/// network figures), the engine's caches and the log switches.
void ResetProcessStatics();

}  // namespace yolkrise::testing
