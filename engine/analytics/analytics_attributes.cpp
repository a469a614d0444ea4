/*
 * Stores attributes in a vector searched from the front; replacing a found key or appending a new
 * one keeps keys unique and in order.
 */
#include "engine/analytics/analytics_attributes.hpp"

#include <algorithm>

namespace engine {

void AnalyticsAttributes::Set(std::string_view key, AnalyticsValue value) {
  auto it = std::find_if(m_entries.begin(), m_entries.end(), [&](const Entry& e) { return e.first == key; });
  if (it != m_entries.end())
    it->second = std::move(value);
  else
    m_entries.emplace_back(std::string(key), std::move(value));
}

// The pointer leads into the vector, so adding a key or erasing one can invalidate it.
const AnalyticsValue* AnalyticsAttributes::Find(std::string_view key) const {
  auto it = std::find_if(m_entries.begin(), m_entries.end(), [&](const Entry& e) { return e.first == key; });
  return it == m_entries.end() ? nullptr : &it->second;
}

void AnalyticsAttributes::Erase(std::string_view key) {
  std::erase_if(m_entries, [&](const Entry& e) { return e.first == key; });
}

}  // namespace engine
