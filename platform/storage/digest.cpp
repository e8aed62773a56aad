/*
 * Hashes a block of bytes in one OpenSSL call and spells the result as hexadecimal text, with the
 * separator placed between byte pairs.
 */
#include "platform/storage/digest.h"

#include <openssl/evp.h>

namespace oj::platform {

std::string DigestHex(DigestKind kind, std::string_view bytes, std::string_view separator) {
  const EVP_MD* md = kind == DigestKind::Md5 ? EVP_md5() : kind == DigestKind::Sha1 ? EVP_sha1() : EVP_sha256();
  unsigned char out[EVP_MAX_MD_SIZE];
  unsigned int len = 0;
  EVP_Digest(bytes.data(), bytes.size(), out, &len, md, nullptr);
  static const char* kHex = "0123456789abcdef";
  std::string text;
  // Room for one separator more than is written: 32 bytes with ":" reserve 96 characters and use
  // 95.
  text.reserve(len * (2 + separator.size()));
  for (unsigned int i = 0; i < len; ++i) {
    if (i) text += separator;
    text += kHex[out[i] >> 4];
    text += kHex[out[i] & 15];
  }
  return text;
}

}  // namespace oj::platform
