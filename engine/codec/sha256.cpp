/*
 * Names the algorithm and leaves hashing and formatting to HexDigest.
 */
#include "engine/codec/sha256.hpp"

#include "engine/codec/hex_digest.hpp"

namespace engine {

std::string Sha256Hex(std::string_view bytes) { return HexDigest(bytes, "SHA256"); }

}  // namespace engine
