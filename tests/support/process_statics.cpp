#include "tests/support/process_statics.hpp"

#include "engine/statics/static_slot.hpp"

namespace yolkrise::testing {

void ResetProcessStatics() {
  // Every static of game state joined the registry, whoever wrote it: no list kept here.
  engine::StaticRegistry::ResetAll();
}

}  // namespace yolkrise::testing
