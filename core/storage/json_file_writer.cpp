#include "core/storage/json_file_writer.hpp"

#include <string>

#include "core/storage/file_utility.hpp"
#include "engine/io/file_io.hpp"
#include "engine/log/log.hpp"

namespace vantrel::runtime {

namespace {

bool Fail(std::string_view path, const std::string& why) {
  engine::Log::Write(engine::LogLevel::Exception, "Writing " + std::string(path) + " failed: " + why);
  return false;
}

}  // namespace

bool JsonFileWriter::WriteText(std::string_view path, std::string_view text, engine::WriteBatch* batch) {
  // A folder that cannot be made fails the write itself, which tells it: once while every
  // write fails (a full or read-only disk), not at every retry of every file.
  FileUtility::CreateDirectory(path);
  const engine::FileResult result = engine::WriteFileAtomically(std::filesystem::path(path), text, kTemporaryExtension, batch);
  if (result) return true;
  return result.repeated ? false : Fail(path, result.error);
}

}  // namespace vantrel::runtime
