/*
 * Restores the balance from the save at start-up and afterwards passes additions, subtractions and
 * direct sets through one shared write. The initial load bypasses that write, so it neither saves
 * nor announces anything.
 */
#include "economy/coins/coin_manager_component.hpp"

#include <algorithm>
#include <limits>

#include "core/logging/log_utility.hpp"
#include "core/persistence/save_file_accessor.hpp"
#include "economy/coins/coin_count_bucket.hpp"
#include "economy/coins/coin_count_changed_event.hpp"

namespace yolkrise {

engine::Routine CoinManagerComponent::InitialiseComponent() {
  CoinUtility::Register(this);
  MiniGameCoinTracker::Register(&m_miniGameCoins);
  const std::int32_t saved = SaveFileAccessor::CoinCount();
  if (saved < 0) vantrel::runtime::LogUtility::Warning("The save holds {0} coins; starting from 0", saved);
  m_coinCount.Set(std::max(saved, 0));
  co_return;
}

void CoinManagerComponent::OnDestroy() {
  CoinUtility::Register(nullptr);
  MiniGameCoinTracker::Register(nullptr);
}

std::optional<std::string_view> CoinManagerComponent::CurrentCoinCountBucket() const {
  return CoinCountBucket(CurrentCoinCount());
}

void CoinManagerComponent::AddCoins(std::int32_t amount) {
  SetCoinCount(static_cast<std::int64_t>(CurrentCoinCount()) + amount);
}

void CoinManagerComponent::SubtractCoins(std::int32_t amount) {
  SetCoinCount(static_cast<std::int64_t>(CurrentCoinCount()) - amount);
}

void CoinManagerComponent::SetCoinCount(std::int64_t value) {
  // A balance of 30 minus 50 gives -20 and is stored as 0. A balance of 2,147,483,000 plus 1,000
  // stops at 2,147,483,647.
  const auto balance = static_cast<std::int32_t>(std::clamp<std::int64_t>(value, 0, std::numeric_limits<std::int32_t>::max()));
  m_coinCount.Set(balance);
  SaveFileAccessor::SetCoinCount(balance);
  // Observers are told last, so one that reads the manager or the save data already finds the new
  // balance.
  CoinCountChangedEvent::NotifyObservers(m_coinCount.Get());
}

}  // namespace yolkrise
