/*
 * Checks the fixed start of a PNG and reads the size from it without decoding any pixels.
 * ReadPngSize only loads those bytes and passes them to PngSize, which makes all the format
 * checks.
 */
#include "engine/codec/png_size.hpp"

#include <algorithm>
#include <array>
#include <fstream>

namespace engine {

namespace {
constexpr std::array<std::uint8_t, 8> kSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
// Signature, chunk length, "IHDR", width, height.
constexpr std::size_t kHeadSize = 24;

// Needs at least four bytes; 00 00 01 02 gives 258.
std::uint32_t BigEndian(std::span<const std::uint8_t> bytes) {
  return (std::uint32_t{bytes[0]} << 24) | (std::uint32_t{bytes[1]} << 16) | (std::uint32_t{bytes[2]} << 8) |
         std::uint32_t{bytes[3]};
}
}  // namespace

std::optional<ImageSize> PngSize(std::span<const std::uint8_t> head) {
  // The length test comes first because the later reads go up to byte 23 unchecked.
  if (head.size() < kHeadSize || !std::equal(kSignature.begin(), kSignature.end(), head.begin())) return std::nullopt;
  // The first chunk must be IHDR, whose data is 13 bytes long.
  if (BigEndian(head.subspan(8, 4)) != 13 || !std::equal(head.begin() + 12, head.begin() + 16, "IHDR"))
    return std::nullopt;
  const std::uint32_t width = BigEndian(head.subspan(16, 4));
  const std::uint32_t height = BigEndian(head.subspan(20, 4));
  // The format allows sizes up to 2^31 - 1.
  if (width == 0 || height == 0 || width > 0x7fffffffu || height > 0x7fffffffu) return std::nullopt;
  return ImageSize{static_cast<int>(width), static_cast<int>(height)};
}

std::optional<ImageSize> ReadPngSize(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::array<std::uint8_t, kHeadSize> head{};
  // Fails for a file that did not open as well as for one shorter than the head.
  if (!in.read(reinterpret_cast<char*>(head.data()), head.size())) return std::nullopt;
  return PngSize(head);
}

}  // namespace engine
