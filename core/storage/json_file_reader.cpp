/*
 * Turns file and parse failures into JsonReadError and hands only a parsed JSON object to the
 * caller's overwrite function.
 */
#include "core/storage/json_file_reader.hpp"

#include "engine/io/file_io.hpp"
#include "engine/serialization/json_codec.hpp"
#include "engine/serialization/json_fields.hpp"

namespace vantrel::runtime {

std::string JsonFileReader::ReadFile(std::string_view path) {
  std::string error;
  auto text = engine::ReadWholeFile(std::filesystem::path(path), &error);
  if (!text) throw JsonReadError(error);
  return std::move(*text);
}

std::vector<std::string> JsonFileReader::OverwriteFromObjectText(std::string_view text, const Overwrite& overwrite) {
  std::string error;
  const auto json = engine::serialization::ParseJson(text, &error);
  if (!json) throw JsonReadError("not valid JSON: " + error);
  // Text such as [1, 2] parses but has no named fields to match, so it is refused before the
  // target is touched.
  if (!json->is_object()) throw JsonReadError("not a JSON object");
  return overwrite(*json);
}

}  // namespace vantrel::runtime
