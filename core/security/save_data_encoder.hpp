#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/serialization/json_codec.hpp"

namespace vantrel::security {

/// The text form of save files: UTF-8 bytes, each combined by XOR with one key byte, as
/// standard Base64. This keeps the files from being read or edited at a glance; it is not
/// protection (the digest check of the save file is what notices an edit).
class SaveDataEncoder {
 public:
  explicit SaveDataEncoder(std::uint8_t keyByte) : m_keyByte(keyByte) {}

  /// The shared encoder with the game's key byte. Every build that reads existing save
  /// files must keep this byte.
  static const SaveDataEncoder& Default();

  std::string Encode(std::string_view text) const;
  /// `Encode` of the record's JSON text.
  template <engine::serialization::Record T>
  std::string Encode(const T& record) const {
    return Encode(engine::serialization::DumpJson(engine::serialization::ToJson(record)));
  }
  /// The text back; nothing for text that is not Base64 ("ERROR!: " and the reason go to
  /// the platform log).
  std::optional<std::string> Decode(std::string_view encoded) const;

 private:
  std::string Mix(std::string bytes) const;

  std::uint8_t m_keyByte;
};

}  // namespace vantrel::security
