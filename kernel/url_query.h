#pragma once
// Building addresses with query values.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace oj {

// Percent-encodes every byte outside the unreserved set (letters, digits, "-", ".", "_", "~").
std::string PercentEncode(std::string_view value);
// base + "?" + key=value pairs joined by "&", each value percent-encoded.
std::string WithQuery(const std::string& base, const std::vector<std::pair<std::string, std::string>>& query);

}  // namespace oj
