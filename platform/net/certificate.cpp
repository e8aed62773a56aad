/*
 * Parses a certificate with OpenSSL, trying DER and then PEM, and spells out its public key bits
 * in hexadecimal. Nothing here checks the certificate's signature or dates.
 */
#include "platform/net/certificate.h"

#include <openssl/bio.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

namespace oj::platform {

std::optional<std::string> CertificatePublicKeyHex(std::string_view certificate) {
  if (certificate.empty()) return std::nullopt;
  X509* cert = nullptr;
  const auto* p = reinterpret_cast<const unsigned char*>(certificate.data());
  // d2i_X509 advances the pointer it is given, so p is a separate copy.
  cert = d2i_X509(nullptr, &p, static_cast<long>(certificate.size()));
  if (!cert) {
    BIO* bio = BIO_new_mem_buf(certificate.data(), static_cast<int>(certificate.size()));
    if (bio) {
      cert = PEM_read_bio_X509(bio, nullptr, nullptr, nullptr);
      BIO_free(bio);
    }
  }
  if (!cert) return std::nullopt;
  std::optional<std::string> out;
  const ASN1_BIT_STRING* bits = X509_get0_pubkey_bitstr(cert);
  if (bits && bits->length > 0) {
    static const char* kHex = "0123456789ABCDEF";
    std::string hex;
    for (int i = 0; i < bits->length; ++i) {
      // High half first: byte 0x3A becomes "3A".
      hex += kHex[bits->data[i] >> 4];
      hex += kHex[bits->data[i] & 15];
    }
    out = std::move(hex);
  }
  // The bits belong to cert, so it is freed only after they are copied.
  X509_free(cert);
  return out;
}

}  // namespace oj::platform
