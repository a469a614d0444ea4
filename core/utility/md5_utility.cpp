/*
 * Hashes text through the engine's MD5 codec and turns exceptions into a log entry and an empty
 * result.
 */
#include "core/utility/md5_utility.hpp"

#include <exception>
#include <stdexcept>
#include <string>

#include "core/logging/log_utility.hpp"
#include "engine/codec/md5.hpp"

namespace vantrel::runtime {

std::string Md5Utility::GenerateMd5Hash(std::string_view text) {
  try {
    return engine::Md5Hex(text);
  } catch (const std::exception& e) {
    LogUtility::Exception(e);
    return {};
  }
}

std::string Md5Utility::GenerateMd5Hash(const char* text) {
  // Has to come before the string_view is built: constructing one from a null pointer is undefined
  // behaviour.
  if (!text) {
    LogUtility::Exception(std::invalid_argument("Md5Utility: the text is missing"));
    return {};
  }
  return GenerateMd5Hash(std::string_view(text));
}

}  // namespace vantrel::runtime
