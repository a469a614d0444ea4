#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/logging/log_utility.hpp"
#include "core/persistence/saved_record_reader.hpp"

namespace yolkrise {

/// Loads a small per-feature record (a daily reset, a cooldown, the analytics counters)
/// from the per-key store. A missing, unreadable or implausible record (as `IsPlausible`
/// judges it) gives nothing and a log line naming the key, so a broken file never stops the
/// feature: its owner starts a new record.
template <engine::serialization::Record T, class Plausible>
std::optional<T> TryLoadPerFeatureRecord(std::string_view key, Plausible IsPlausible) {
  const auto text = PersistenceService::LoadAsEncryptedString(key);
  if (!text || text->empty()) {
    vantrel::runtime::LogUtility::Verbose("No record stored under \"{0}\": starting a new one", key);
    return std::nullopt;
  }
  auto record = PersistenceService::DecryptString<T>(*text);
  if (!record) {
    vantrel::runtime::LogUtility::Warning("The record under \"{0}\" is not readable: starting a new one", key);
    return std::nullopt;
  }
  if (!std::invoke(IsPlausible, *record)) {
    vantrel::runtime::LogUtility::Warning("The record under \"{0}\" holds impossible values: starting a new one", key);
    return std::nullopt;
  }
  return record;
}

/// The same, with a new record in place of nothing.
template <engine::serialization::Record T, class Plausible>
T LoadPerFeatureRecord(std::string_view key, Plausible IsPlausible) {
  return TryLoadPerFeatureRecord<T>(key, IsPlausible).value_or(T{});
}

}  // namespace yolkrise
