/*
 * Reads three service keys from a JSON file and hands out a cached set. A missing or broken file
 * gives empty keys and a log line, so callers test for empty text. That outcome is cached too: a
 * file added later is seen only after Reset or a change of data folder.
 */
#include "services/monetisation/analytics/analytics_keys.hpp"

#include <optional>

#include <nlohmann/json.hpp>

#include "engine/io/file_io.hpp"
#include "engine/log/log.hpp"
#include "engine/platform/paths.hpp"
#include "engine/serialization/json_codec.hpp"
#include "engine/statics/static_slot.hpp"

namespace vantrel::analytics {

namespace {

struct LoadedKeys {
  std::filesystem::path from;
  AnalyticsKeys keys;
};

engine::StaticSlot<std::optional<LoadedKeys>> s_loaded;

void ReadKey(const engine::serialization::Json& json, const char* name, std::string& into) {
  const auto it = json.find(name);
  if (it == json.end()) return;
  // Each key is judged by itself, so one of the wrong type does not cost the others.
  if (it->is_string()) into = it->get<std::string>();
  else engine::Log::Warning(std::string("Analytics keys: ") + name + " is not a text; it is left empty");
}

AnalyticsKeys Load(const std::filesystem::path& path) {
  AnalyticsKeys keys;
  // With an error code the check does not throw; a path that cannot be examined counts as missing.
  std::error_code error;
  if (!std::filesystem::exists(path, error)) {
    engine::Log::Info("Analytics keys: no " + path.string() + "; the outside services run without keys");
    return keys;
  }
  const std::optional<std::string> text = engine::ReadWholeFile(path);
  // The parser's message would quote the file, which holds secrets: say only what is wrong.
  const auto json = text ? engine::serialization::ParseJson(*text) : std::nullopt;
  if (!json || !json->is_object()) {
    engine::Log::Warning("Analytics keys: " + path.string() + " is not a JSON object; the outside services run without keys");
    return keys;
  }
  ReadKey(*json, "TenjinApiKey", keys.TenjinApiKey);
  ReadKey(*json, "LocalyticsReleaseKey", keys.LocalyticsReleaseKey);
  ReadKey(*json, "LocalyticsDebugKey", keys.LocalyticsDebugKey);
  return keys;
}

}  // namespace

const AnalyticsKeys& AnalyticsKeys::Current() {
  const std::filesystem::path path = engine::Paths::PersistentDataPath() / kFileName;
  if (!s_loaded.Get() || s_loaded.Get()->from != path) s_loaded = LoadedKeys{path, Load(path)};
  // The reference points into the cache, so do not hold it across a Reset or a reload.
  return s_loaded.Get()->keys;
}

void AnalyticsKeys::Reset() { s_loaded = std::nullopt; }

bool AnalyticsKeys::IsWellFormedTenjinKey(std::string_view key) {
  if (key.size() != 32) return false;
  // Small letters and the digits 0, 1, 8 and 9 are refused; the empty text has already failed on
  // its length.
  for (const char c : key)
    if (!((c >= 'A' && c <= 'Z') || (c >= '2' && c <= '7'))) return false;
  return true;
}

}  // namespace vantrel::analytics
