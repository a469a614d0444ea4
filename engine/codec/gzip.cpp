/*
 * Wraps zlib's deflate and inflate with gzip framing. Compression runs in one call into a buffer
 * sized beforehand and throws on failure; decompression goes chunk by chunk, as the final size is
 * not known, and reports failure through Fail. Each return after a successful inflateInit2 first
 * calls inflateEnd, which frees zlib's state.
 */
#include "engine/codec/gzip.hpp"

#include <climits>
#include <stdexcept>

#include <zlib.h>

namespace engine {

namespace {

constexpr int kGzipWindow = 15 + 16;  // 32 KiB window, gzip header and trailer

std::optional<std::string> Fail(std::string* error, std::string why) {
  if (error) *error = std::move(why);
  return std::nullopt;
}

}  // namespace

std::string GzipCompress(std::string_view bytes) {
  // zlib counts the available input in an unsigned int, so a larger size would be cut short by the
  // cast below.
  if (bytes.size() > UINT_MAX) throw std::length_error("gzip input too large");
  z_stream z{};
  if (deflateInit2(&z, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindow, 8, Z_DEFAULT_STRATEGY) != Z_OK)
    throw std::runtime_error("gzip: deflateInit2 failed");
  // deflateBound needs the initialised stream. Its upper bound lets a single Z_FINISH call reach
  // the end of the stream, and the string is trimmed afterwards.
  std::string out(deflateBound(&z, static_cast<uLong>(bytes.size())), '\0');
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
  z.avail_in = static_cast<uInt>(bytes.size());
  z.next_out = reinterpret_cast<Bytef*>(out.data());
  z.avail_out = static_cast<uInt>(out.size());
  const int rc = deflate(&z, Z_FINISH);
  const auto produced = z.total_out;
  deflateEnd(&z);
  if (rc != Z_STREAM_END) throw std::runtime_error("gzip: deflate did not finish");
  out.resize(produced);
  return out;
}

std::optional<std::string> GzipDecompress(std::string_view stream, std::size_t maxSize, std::string* error) {
  if (stream.size() > UINT_MAX) return Fail(error, "gzip stream too large");
  z_stream z{};
  if (inflateInit2(&z, kGzipWindow) != Z_OK) return Fail(error, "gzip: inflateInit2 failed");
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(stream.data()));
  z.avail_in = static_cast<uInt>(stream.size());
  std::string out;
  char chunk[16384];
  int rc = Z_OK;
  while (rc != Z_STREAM_END) {
    z.next_out = reinterpret_cast<Bytef*>(chunk);
    z.avail_out = sizeof chunk;
    rc = inflate(&z, Z_NO_FLUSH);
    if (rc != Z_OK && rc != Z_STREAM_END) {
      // Z_BUF_ERROR means no progress was possible; as the chunk is empty at each call, the input
      // has run out.
      const std::string why = z.msg ? z.msg : (rc == Z_BUF_ERROR ? "truncated stream" : "damaged stream");
      inflateEnd(&z);
      return Fail(error, "gzip: " + why);
    }
    const std::size_t produced = sizeof chunk - z.avail_out;
    // Checked before appending, so the result never passes maxSize. With a limit of 20000, a first
    // full chunk of 16384 is kept and a second is refused.
    if (out.size() + produced > maxSize) {
      inflateEnd(&z);
      return Fail(error, "gzip: inflates to more than " + std::to_string(maxSize) + " bytes");
    }
    out.append(chunk, produced);
    // The input is used up before the stream's end and nothing more came out, as when it stops
    // inside the header.
    if (rc == Z_OK && produced == 0 && z.avail_in == 0) {
      inflateEnd(&z);
      return Fail(error, "gzip: truncated stream");
    }
  }
  inflateEnd(&z);
  return out;
}

}  // namespace engine
