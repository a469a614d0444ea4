#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// The bytes as one gzip stream (RFC 1952).
std::string GzipCompress(std::string_view bytes);

/// Inflates one gzip stream. Gives nothing (with the reason in `error` when given) for a
/// damaged or truncated stream, or one that inflates to more than `maxSize` bytes, so that
/// a hostile input cannot make it allocate without bound.
std::optional<std::string> GzipDecompress(std::string_view stream, std::size_t maxSize, std::string* error = nullptr);

}  // namespace engine
