/*
 * Packs text as a length prefix plus a gzip stream inside Base64, and unpacks it by undoing those
 * steps in reverse. Each decoding step is checked before the next uses its result, and a failed
 * check logs a warning and returns nothing.
 */
#include "core/utility/string_compression_utility.hpp"

#include <cstdint>

#include "core/logging/log_utility.hpp"
#include "engine/codec/base64.hpp"
#include "engine/codec/gzip.hpp"

namespace vantrel::runtime {

namespace {

// A compressed text never stands for more than this; a larger length prefix is damage.
constexpr std::uint32_t kMaxTextBytes = 64u << 20;

std::optional<std::string> Fail(const std::string& why) {
  LogUtility::Warning("Cannot decompress text: {0}", why);
  return std::nullopt;
}

}  // namespace

std::string StringCompressionUtility::CompressString(std::string_view text) {
  const auto length = static_cast<std::uint32_t>(text.size());
  std::string bytes;
  // Lowest byte first: a length of 300 (0x12C) is written as 2C 01 00 00.
  for (int shift = 0; shift < 32; shift += 8) bytes += static_cast<char>((length >> shift) & 0xFF);
  bytes += engine::GzipCompress(text);
  return engine::Base64Encode(bytes);
}

std::optional<std::string> StringCompressionUtility::DecompressString(std::string_view compressed) {
  std::string error;
  const auto bytes = engine::Base64Decode(compressed, &error);
  if (!bytes) return Fail(error);
  // Also keeps the prefix loop and the substr(4) below within bounds.
  if (bytes->size() < 4) return Fail("no length prefix");
  std::uint32_t length = 0;
  // Reads from the highest byte down. The unsigned cast stops bytes from 0x80 up being
  // sign-extended into the other bits.
  for (int i = 3; i >= 0; --i) length = (length << 8) | static_cast<unsigned char>((*bytes)[static_cast<std::size_t>(i)]);
  // Checked before decompression, because the length is handed to the decompressor.
  if (length > kMaxTextBytes) return Fail("length prefix out of range");
  auto text = engine::GzipDecompress(std::string_view(*bytes).substr(4), length, &error);
  if (!text) return Fail(error);
  if (text->size() != length) return Fail("length prefix does not match the text");
  return text;
}

}  // namespace vantrel::runtime
