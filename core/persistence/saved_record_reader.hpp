#pragma once

// Reading records back from the save facade's encoded text. It takes the JSON library and the
// record visitors, so it is kept apart from the facade: only the files that read a record back
// (`PersistenceService::DecryptString`, `Load`) include it.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/logging/log_utility.hpp"
#include "core/persistence/persistence_service.hpp"
#include "core/security/save_data_encoder.hpp"
#include "core/storage/json_file_reader.hpp"
#include "engine/serialization/json_codec.hpp"
#include "engine/serialization/json_integer_clamp.hpp"

namespace yolkrise {

template <engine::serialization::Record T>
std::optional<T> PersistenceService::DecryptString(std::string_view text) {
  const auto json = vantrel::security::SaveDataEncoder::Default().Decode(text);
  if (!json || json->empty()) return std::nullopt;
  try {
    return vantrel::runtime::JsonFileReader::DeserializeObjectFromJson<T>(ClampedIntegers<T>(*json));
  } catch (const vantrel::runtime::JsonReadError& e) {
    vantrel::runtime::LogUtility::Warning("Saved data is not readable: {0}", e.what());
    return std::nullopt;
  }
}

template <engine::serialization::Record T>
std::string PersistenceService::ClampedIntegers(const std::string& text) {
  auto parsed = engine::serialization::ParseJson(text);
  if (!parsed || !parsed->is_object()) return text;
  std::vector<std::string> changed;
  engine::serialization::ClampJsonIntegers<T>(*parsed, changed);
  if (changed.empty()) return text;
  for (const std::string& path : changed) vantrel::runtime::LogUtility::Warning("Saved number {0} clamped to its range", path);
  return engine::serialization::DumpJson(*parsed);
}

}  // namespace yolkrise
