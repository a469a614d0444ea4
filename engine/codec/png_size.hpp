#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>

namespace engine {

struct ImageSize {
  int width = 0;
  int height = 0;
  bool operator==(const ImageSize&) const = default;
};

/// The size a PNG announces in its header (the signature, then the image header chunk), from
/// the file's first bytes; nothing when they are not the start of a PNG or the size is 0.
std::optional<ImageSize> PngSize(std::span<const std::uint8_t> head);

/// `PngSize` of a file's first bytes; nothing when it cannot be read.
std::optional<ImageSize> ReadPngSize(const std::filesystem::path& file);

}  // namespace engine
