#include "core/storage/json_file_reader.hpp"

#include "engine/io/file_io.hpp"

namespace vantrel::runtime {

std::string JsonFileReader::ReadFile(std::string_view path) {
  std::string error;
  auto text = engine::ReadWholeFile(std::filesystem::path(path), &error);
  if (!text) throw JsonReadError(error);
  return std::move(*text);
}

}  // namespace vantrel::runtime
