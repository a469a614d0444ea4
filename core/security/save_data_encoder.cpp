#include "core/security/save_data_encoder.hpp"

#include "engine/codec/base64.hpp"
#include "engine/log/log.hpp"

namespace vantrel::security {

namespace {
constexpr std::uint8_t kGameKeyByte = 0xA7;
}  // namespace

const SaveDataEncoder& SaveDataEncoder::Default() {
  static const SaveDataEncoder encoder(kGameKeyByte);
  return encoder;
}

// One method serves both directions, since a second XOR with the same byte restores the first
// value: with key 0x0F, 0x41 becomes 0x4E and then 0x41 again.
std::string SaveDataEncoder::Mix(std::string bytes) const {
  for (char& c : bytes) c = static_cast<char>(static_cast<std::uint8_t>(c) ^ m_keyByte);
  return bytes;
}

std::string SaveDataEncoder::Encode(std::string_view text) const { return engine::Base64Encode(Mix(std::string(text))); }

// Only the Base64 form is checked, so text made with another key byte still decodes, to different
// bytes.
std::optional<std::string> SaveDataEncoder::Decode(std::string_view encoded) const {
  std::string error;
  auto bytes = engine::Base64Decode(encoded, &error);
  if (!bytes) {
    engine::Log::Write(engine::LogLevel::Info, "ERROR!: " + error);
    return std::nullopt;
  }
  return Mix(std::move(*bytes));
}

}  // namespace vantrel::security
