/*
 * Changes the loaded save's coin count for debugging and then asks for a save; does nothing when
 * disabled or without a save.
 */
#include "core/facades/debug_coin_cheat.hpp"

#include <algorithm>
#include <limits>

#include "core/persistence/save_file_accessor.hpp"

namespace yolkrise {

void DebugCoinCheat::AddCoins(std::int32_t amount) {
  if (!IsEnabled() || !SaveFileAccessor::CurrentSaveFile()) return;
  // Summed in 64 bits: 2147483647 plus 1 would overflow 32 bits, but here it is clamped back to
  // 2147483647. A negative amount stops at 0.
  const std::int64_t sum = static_cast<std::int64_t>(SaveFileAccessor::CoinCount()) + amount;
  SaveFileAccessor::SetCoinCount(
      static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, 0, std::numeric_limits<std::int32_t>::max())));
  SaveFileAccessor::SaveChanges();
}

}  // namespace yolkrise
