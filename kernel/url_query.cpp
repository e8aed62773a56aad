/*
 * Builds addresses by escaping query values byte by byte and appending them to a base.
 */
#include "kernel/url_query.h"

#include <cctype>

namespace oj {

std::string PercentEncode(std::string_view value) {
  static const char* kHex = "0123456789ABCDEF";
  std::string out;
  for (char ch : value) {
    // Unsigned, so that bytes above 127 give table indexes 0 to 15; a space, 0x20, becomes "%20".
    auto c = static_cast<unsigned char>(ch);
    if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  return out;
}

std::string WithQuery(const std::string& base, const std::vector<std::pair<std::string, std::string>>& query) {
  std::string out = base;
  for (size_t i = 0; i < query.size(); ++i) {
    out += i == 0 ? '?' : '&';
    // Keys are written as given, so they must already be fit for an address.
    out += query[i].first + "=" + PercentEncode(query[i].second);
  }
  return out;
}

}  // namespace oj
