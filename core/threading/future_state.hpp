/*
 * A future goes from Pending, in some cases through Processing, to Success or Error.
 */
#pragma once

#include <cstdint>

namespace vantrel::threading {

enum class FutureState : std::int32_t {
  Pending = 0,
  Processing = 1,
  Success = 2,
  Error = 3,
};

}  // namespace vantrel::threading
