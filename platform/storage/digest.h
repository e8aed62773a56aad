#pragma once
// Digests for names that must not come from outside text (cache files).
#include <string>
#include <string_view>

namespace oj::platform {

// SHA-256 of the bytes as 64 lower-case hexadecimal digits.
std::string Sha256Hex(std::string_view bytes);

}  // namespace oj::platform
