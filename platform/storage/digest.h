#pragma once
// Digests through OpenSSL: for names that must not come from outside text (cache files), for
// device ids and for certificate fingerprints.
#include <string>
#include <string_view>

namespace oj::platform {

enum class DigestKind { Md5, Sha1, Sha256 };

// The digest of the bytes as lower-case hexadecimal digits, two per byte, with `separator`
// between the pairs ("" gives one run of digits, ":" the usual fingerprint form).
std::string DigestHex(DigestKind kind, std::string_view bytes, std::string_view separator = {});

// SHA-256 of the bytes as 64 lower-case hexadecimal digits.
inline std::string Sha256Hex(std::string_view bytes) { return DigestHex(DigestKind::Sha256, bytes); }

}  // namespace oj::platform
