/*
 * Looks up an OpenSSL digest by name, hashes the bytes in one call and writes the result as hex.
 */
#include "engine/codec/hex_digest.hpp"

#include <stdexcept>

#include <openssl/evp.h>

namespace engine {

std::string HexDigest(std::string_view bytes, const char* algorithm) {
  const EVP_MD* method = EVP_get_digestbyname(algorithm);
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  // An unknown algorithm name gives a null method and ends in the same exception as a failed
  // digest.
  if (!method || EVP_Digest(bytes.data(), bytes.size(), digest, &length, method, nullptr) != 1)
    throw std::runtime_error(std::string(algorithm) + " digest failed");
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  out.reserve(length * 2);
  for (unsigned int i = 0; i < length; ++i) {
    // High half first: 0xA7 becomes "a7".
    out += kHex[digest[i] >> 4];
    out += kHex[digest[i] & 0x0F];
  }
  return out;
}

}  // namespace engine
