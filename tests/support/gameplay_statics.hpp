#pragma once

namespace yolkrise::testing {

/// Puts the gameplay's own statics (the game flow, its registries and caches, the run's
/// level numbers) back to their state at launch, so a game built in a test starts from
/// nothing. The facades that a test fills before it builds the game (a coin wallet, a quality
/// manager) stay: the listener of the test main resets those after each test
/// (`ResetProcessStatics`).
void ResetGameplayStatics();

}  // namespace yolkrise::testing
