/*
 * Names the algorithm and leaves hashing and formatting to HexDigest.
 */
#include "engine/codec/md5.hpp"

#include "engine/codec/hex_digest.hpp"

namespace engine {

std::string Md5Hex(std::string_view bytes) { return HexDigest(bytes, "MD5"); }

}  // namespace engine
