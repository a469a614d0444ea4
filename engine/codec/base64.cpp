#include "engine/codec/base64.hpp"

#include <array>
#include <cstdint>

namespace engine {

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::int8_t kInvalid = -1;
constexpr std::int8_t kSkip = -2;
constexpr std::int8_t kPad = -3;

constexpr std::array<std::int8_t, 256> MakeDecodeTable() {
  std::array<std::int8_t, 256> t{};
  for (auto& v : t) v = kInvalid;
  for (int i = 0; i < 64; ++i) t[static_cast<unsigned char>(kAlphabet[i])] = static_cast<std::int8_t>(i);
  t[' '] = t['\t'] = t['\r'] = t['\n'] = kSkip;
  t['='] = kPad;
  return t;
}
constexpr auto kDecode = MakeDecodeTable();

std::optional<std::string> Fail(std::string* error, const char* why) {
  if (error) *error = why;
  return std::nullopt;
}

}  // namespace

std::string Base64Encode(std::string_view bytes) {
  // Written through a pointer into a string sized once: a save file is encoded at every save,
  // and appending character by character checked the room for each.
  std::string out((bytes.size() + 2) / 3 * 4, '=');
  char* to = out.data();
  const auto byte = [&](std::size_t at) { return std::uint32_t(static_cast<unsigned char>(bytes[at])); };
  std::size_t i = 0;
  for (; i + 3 <= bytes.size(); i += 3) {
    const std::uint32_t n = (byte(i) << 16) | (byte(i + 1) << 8) | byte(i + 2);
    to[0] = kAlphabet[(n >> 18) & 63];
    to[1] = kAlphabet[(n >> 12) & 63];
    to[2] = kAlphabet[(n >> 6) & 63];
    to[3] = kAlphabet[n & 63];
    to += 4;
  }
  const std::size_t rest = bytes.size() - i;
  if (rest > 0) {
    std::uint32_t n = byte(i) << 16;
    if (rest == 2) n |= byte(i + 1) << 8;
    to[0] = kAlphabet[(n >> 18) & 63];
    to[1] = kAlphabet[(n >> 12) & 63];
    if (rest == 2) to[2] = kAlphabet[(n >> 6) & 63];  // the rest stays padding
  }
  return out;
}

std::optional<std::string> Base64Decode(std::string_view text, std::string* error) {
  std::string out;
  out.reserve(text.size() / 4 * 3);
  std::uint32_t group = 0;
  int inGroup = 0;  // symbols of the current group of four, padding included
  int padding = 0;
  for (const char c : text) {
    const std::int8_t v = kDecode[static_cast<unsigned char>(c)];
    if (v == kSkip) continue;
    if (v == kInvalid) return Fail(error, "The input is not a valid Base64 string: it holds a character outside the alphabet.");
    if (v == kPad) {
      // "=" may only fill the last one or two places of the last group.
      if (inGroup < 2) return Fail(error, "The input is not a valid Base64 string: misplaced padding.");
      ++padding;
    } else {
      if (padding > 0) return Fail(error, "The input is not a valid Base64 string: data after padding.");
      group = (group << 6) | static_cast<std::uint32_t>(v);
    }
    if (++inGroup < 4) continue;
    group <<= 6 * padding;
    out += static_cast<char>((group >> 16) & 0xFF);
    if (padding < 2) out += static_cast<char>((group >> 8) & 0xFF);
    if (padding < 1) out += static_cast<char>(group & 0xFF);
    group = 0;
    inGroup = 0;
    if (padding > 0) padding = 3;  // nothing but blanks may follow
  }
  if (inGroup != 0) return Fail(error, "The input is not a valid Base64 string: its length is not a multiple of four.");
  return out;
}

}  // namespace engine
