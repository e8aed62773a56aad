/*
 * Decides on a certificate by comparing its public key, as text, with PUB_KEY, which comes from
 * the settings or from the caller.
 */
#include "kernel/pinned_key_certificate.h"

#include "kernel/service_settings.h"
#include "platform/net/certificate.h"

namespace oj {

AcceptAllCertificatesSignedWithASpecificKeyPublicKey::AcceptAllCertificatesSignedWithASpecificKeyPublicKey()
    : PUB_KEY(ServiceSettings::Text("pinnedPublicKey")) {}

bool AcceptAllCertificatesSignedWithASpecificKeyPublicKey::ValidateCertificate(std::string_view certificateData) const {
  if (PUB_KEY.empty()) return false;
  auto key = platform::CertificatePublicKeyHex(certificateData);
  // The match is exact, so a pin written in lower-case hexadecimal matches nothing.
  return key && *key == PUB_KEY;
}

}  // namespace oj
