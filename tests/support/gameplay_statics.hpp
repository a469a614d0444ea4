#pragma once

namespace yolkrise::testing {

/// Puts the gameplay's static facades and registries back to their state at launch, so a
/// test starts from nothing and leaves nothing behind.
void ResetGameplayStatics();

}  // namespace yolkrise::testing
