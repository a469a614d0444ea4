/*
 * Turns a language's JSON file into a map of texts: Load checks the path and reads the file, then
 * FromJsonText parses it and collects the entries. A failure at any of these steps is logged and
 * returns an empty table that still carries its language code, so callers have no error to handle.
 */
#include "ui/localisation/localisation_table.hpp"

#include <utility>

#include "engine/io/file_io.hpp"
#include "engine/io/safe_path.hpp"
#include "engine/log/log.hpp"
#include "engine/platform/paths.hpp"
#include "engine/serialization/json_codec.hpp"
#include "engine/serialization/json_fields.hpp"

namespace yolkrise {

LocalisationTable LocalisationTable::Load(const LanguageEntry& entry) {
  LocalisationTable table;
  table.m_code = entry.LanguageCode;
  // Checked before the join below, where an absolute path would replace the assets folder instead
  // of extending it.
  if (!engine::IsContainedRelativePath(entry.TextResource)) {
    engine::Log::Error("Localisation table of \"" + entry.LanguageCode + "\" names no file inside the assets folder: \"" +
                       entry.TextResource + "\"");
    return table;
  }
  const std::filesystem::path file = engine::Paths::StreamingAssetsPath() / entry.TextResource;
  std::string error;
  const auto text = engine::ReadWholeFile(file, &error);
  if (!text) {
    engine::Log::Error("Localisation table cannot be read: " + file.string() + " (" + error + ")");
    return table;
  }
  return FromJsonText(entry.LanguageCode, *text, file.string());
}

LocalisationTable LocalisationTable::FromJsonText(std::string languageCode, std::string_view text,
                                                  std::string_view source) {
  LocalisationTable table;
  table.m_code = std::move(languageCode);
  std::string error;
  const auto json = engine::serialization::ParseJson(text, &error);
  // Valid JSON of another kind, such as an array, is refused here too; the parser then has no
  // error to add to the log line.
  if (!json || !json->is_object()) {
    engine::Log::Error("Localisation table is not a JSON object of texts: " + std::string(source) +
                       (error.empty() ? "" : " (" + error + ")"));
    return table;
  }
  for (const auto& [key, value] : json->items()) {
    // A wrong value costs just its own key: {"a": "x", "b": 3} keeps "a" and logs "b".
    if (value.is_string())
      table.m_texts.emplace(key, value.get<std::string>());
    else
      engine::Log::Error("Localisation table " + std::string(source) + ": the value of \"" + key + "\" is not text");
  }
  return table;
}

// The view points into the stored string, so copy it before a Merge can replace that text.
std::optional<std::string_view> LocalisationTable::Find(std::string_view key) const {
  const auto it = m_texts.find(key);
  if (it == m_texts.end()) return std::nullopt;
  return it->second;
}

void LocalisationTable::Merge(const LocalisationTable& other) {
  for (const auto& [key, text] : other.m_texts) m_texts.insert_or_assign(key, text);
}

}  // namespace yolkrise
