#pragma once

#include <string>
#include <string_view>

namespace engine::store {

/// Base64 of the RSA-SHA1 (PKCS #1 v1.5) signature of the text by a PEM private key, as a
/// store signs its receipts; empty when the key is unusable.
std::string SignRsaSha1(std::string_view privateKeyPem, std::string_view text);

/// Whether `signatureBase64` is the RSA-SHA1 signature of the text by the holder of the
/// public key (Base64 of the DER key, the form a store publishes). A key or signature that
/// does not decode, an empty one, or a signature of other text: false, with the reason in
/// `error` when given. Nothing here is logged: receipts and signatures stay out of logs.
bool VerifyRsaSha1(std::string_view publicKeyBase64, std::string_view text, std::string_view signatureBase64,
                   std::string* error = nullptr);

}  // namespace engine::store
