#pragma once
// A certificate check that pins a server's public key: a certificate is accepted exactly when its
// public key, as upper-case hexadecimal text, equals the pinned key. The pinned key is the
// setting "pinnedPublicKey" of services.json; with none set every certificate is refused. No
// request installs this check: real requests keep the usual chain and host-name checks.
#include <string>
#include <string_view>

namespace oj {

class AcceptAllCertificatesSignedWithASpecificKeyPublicKey {
 public:
  // The pinned key from the settings.
  AcceptAllCertificatesSignedWithASpecificKeyPublicKey();
  explicit AcceptAllCertificatesSignedWithASpecificKeyPublicKey(std::string pinnedKey)
      : PUB_KEY(std::move(pinnedKey)) {}

  // `certificateData`: the certificate in DER (or PEM) form. Unreadable data is refused.
  bool ValidateCertificate(std::string_view certificateData) const;

  std::string PUB_KEY;  // upper-case hexadecimal (512 characters for the publisher's RSA key)
};

}  // namespace oj
