#pragma once
// Reading X.509 certificates, for checks that pin a server's key.
#include <optional>
#include <string>
#include <string_view>

namespace oj::platform {

// The certificate's public key bits (for RSA, the DER of the modulus and exponent) as upper-case
// hexadecimal text; empty when the bytes are not a certificate in DER or PEM form.
std::optional<std::string> CertificatePublicKeyHex(std::string_view certificate);

}  // namespace oj::platform
