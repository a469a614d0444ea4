#include "engine/store/receipt_signature.hpp"

#include <memory>

#include <openssl/bio.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

#include "engine/codec/base64.hpp"

namespace engine::store {

namespace {

struct KeyFree {
  void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
struct DigestFree {
  void operator()(EVP_MD_CTX* context) const { EVP_MD_CTX_free(context); }
};
struct BioFree {
  void operator()(BIO* bio) const { BIO_free(bio); }
};
using Key = std::unique_ptr<EVP_PKEY, KeyFree>;
using Digest = std::unique_ptr<EVP_MD_CTX, DigestFree>;

// OpenSSL queues the reasons of a failure per thread; they are told here, so none is left
// behind for the next OpenSSL caller (the web client) to misread.
bool Fail(std::string* error, std::string reason) {
  ERR_clear_error();
  if (error) *error = std::move(reason);
  return false;
}

}  // namespace

std::string SignRsaSha1(std::string_view privateKeyPem, std::string_view text) {
  std::unique_ptr<BIO, BioFree> pem(BIO_new_mem_buf(privateKeyPem.data(), static_cast<int>(privateKeyPem.size())));
  Key key(pem ? PEM_read_bio_PrivateKey(pem.get(), nullptr, nullptr, nullptr) : nullptr);
  Digest context(EVP_MD_CTX_new());
  std::size_t length = 0;
  const auto* data = reinterpret_cast<const unsigned char*>(text.data());
  if (!key || !context || EVP_DigestSignInit(context.get(), nullptr, EVP_sha1(), nullptr, key.get()) != 1 ||
      EVP_DigestSign(context.get(), nullptr, &length, data, text.size()) != 1) {
    Fail(nullptr, {});
    return {};
  }
  std::string signature(length, '\0');
  if (EVP_DigestSign(context.get(), reinterpret_cast<unsigned char*>(signature.data()), &length, data, text.size()) != 1) {
    Fail(nullptr, {});
    return {};
  }
  signature.resize(length);
  return Base64Encode(signature);
}

bool VerifyRsaSha1(std::string_view publicKeyBase64, std::string_view text, std::string_view signatureBase64,
                   std::string* error) {
  if (publicKeyBase64.empty()) return Fail(error, "no public key is set");
  if (signatureBase64.empty()) return Fail(error, "the receipt is not signed");
  const auto der = Base64Decode(publicKeyBase64);
  if (!der || der->empty()) return Fail(error, "the public key is not Base64");
  const auto signature = Base64Decode(signatureBase64);
  if (!signature || signature->empty()) return Fail(error, "the signature is not Base64");
  const auto* cursor = reinterpret_cast<const unsigned char*>(der->data());
  Key key(d2i_PUBKEY(nullptr, &cursor, static_cast<long>(der->size())));
  if (!key) return Fail(error, "the public key is not a DER public key");
  Digest context(EVP_MD_CTX_new());
  if (!context || EVP_DigestVerifyInit(context.get(), nullptr, EVP_sha1(), nullptr, key.get()) != 1)
    return Fail(error, "the public key cannot check RSA-SHA1 signatures");
  const int verified =
      EVP_DigestVerify(context.get(), reinterpret_cast<const unsigned char*>(signature->data()), signature->size(),
                       reinterpret_cast<const unsigned char*>(text.data()), text.size());
  if (verified != 1) return Fail(error, "the signature does not match the receipt");
  return true;
}

}  // namespace engine::store
