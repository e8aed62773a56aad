/*
 * Measures the nesting of JSON text before it is parsed and converts JSON numbers to fixed C++
 * types without wrapping. The Json functions first read a value through Int64Of or DoubleOf, then
 * narrow it with a Fit function where the target is smaller. A value that does not fit comes back
 * as an empty optional, so callers must test the result.
 */
#include "platform/storage/bounded_json.h"

namespace oj::platform {

// One pass with no recursion, so deep input costs no stack here. For [{"a":"]"}] the depth goes 1,
// 2, skips the quoted bracket, and the result is 2.
int JsonDepth(std::string_view text, int stopAt) {
  int depth = 0, deepest = 0;
  bool inString = false, escaped = false;
  for (char c : text) {
    if (inString) {
      // The character after a backslash is skipped, so an escaped quote does not end the string.
      if (escaped)
        escaped = false;
      else if (c == '\\')
        escaped = true;
      else if (c == '"')
        inString = false;
      continue;
    }
    if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      // Returns at the first level past the limit: with stopAt 64 the result is 65, however deep
      // the rest goes.
      if (++depth > deepest && (deepest = depth) > stopAt) return deepest;
    } else if (c == ']' || c == '}') {
      // A stray closer is held at zero; otherwise "]][[" would end at depth 0 and hide its two
      // levels.
      if (depth > 0) --depth;
    }
  }
  return deepest;
}

std::optional<std::int32_t> FitInt32(double v) {
  if (!std::isfinite(v) || std::floor(v) != v) return std::nullopt;
  // Both bounds are exact as doubles, so 2147483647.0 passes and 2147483648.0 does not.
  if (v < static_cast<double>(std::numeric_limits<std::int32_t>::min()) ||
      v > static_cast<double>(std::numeric_limits<std::int32_t>::max()))
    return std::nullopt;
  return static_cast<std::int32_t>(v);
}

std::optional<std::int32_t> FitInt32(std::int64_t v) {
  if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max()) return std::nullopt;
  return static_cast<std::int32_t>(v);
}

std::optional<std::int64_t> FitInt64(double v) {
  // 2^63 is exact as a double; every whole double below it in size converts.
  if (!std::isfinite(v) || std::floor(v) != v || v < -9223372036854775808.0 || v >= 9223372036854775808.0)
    return std::nullopt;
  return static_cast<std::int64_t>(v);
}

// The range is checked before the cast because converting a double beyond the float range is
// undefined. Within the range the value may still be rounded.
std::optional<float> FitFloat(double v) {
  if (!std::isfinite(v) || std::fabs(v) > static_cast<double>(std::numeric_limits<float>::max())) return std::nullopt;
  return static_cast<float>(v);
}

namespace {

template <class J>
std::optional<std::int64_t> Int64Of(const J& v) {
  // Unsigned comes first because is_number_integer() is also true for unsigned values, and reading
  // 9223372036854775808 as signed would turn it negative.
  if (v.is_number_unsigned()) {
    auto u = v.template get<std::uint64_t>();
    if (u > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) return std::nullopt;
    return static_cast<std::int64_t>(u);
  }
  if (v.is_number_integer()) return v.template get<std::int64_t>();
  // A whole number written as a float is accepted: 3.0 gives 3, 3.5 gives nothing.
  if (v.is_number_float()) return FitInt64(v.template get<double>());
  return std::nullopt;
}

template <class J>
std::optional<double> DoubleOf(const J& v) {
  if (!v.is_number()) return std::nullopt;
  double d = v.template get<double>();
  if (!std::isfinite(d)) return std::nullopt;
  return d;
}

}  // namespace

std::optional<std::int64_t> JsonInt64(const nlohmann::json& v) { return Int64Of(v); }
std::optional<std::int64_t> JsonInt64(const nlohmann::ordered_json& v) { return Int64Of(v); }
std::optional<std::int32_t> JsonInt32(const nlohmann::json& v) {
  // Going through 64 bits keeps 4294967297 from wrapping to 1; FitInt32 refuses it instead.
  auto i = Int64Of(v);
  return i ? FitInt32(*i) : std::nullopt;
}
std::optional<std::int32_t> JsonInt32(const nlohmann::ordered_json& v) {
  auto i = Int64Of(v);
  return i ? FitInt32(*i) : std::nullopt;
}
std::optional<double> JsonDouble(const nlohmann::json& v) { return DoubleOf(v); }
std::optional<double> JsonDouble(const nlohmann::ordered_json& v) { return DoubleOf(v); }
std::optional<float> JsonFloat(const nlohmann::json& v) {
  auto d = DoubleOf(v);
  return d ? FitFloat(*d) : std::nullopt;
}
std::optional<float> JsonFloat(const nlohmann::ordered_json& v) {
  auto d = DoubleOf(v);
  return d ? FitFloat(*d) : std::nullopt;
}

}  // namespace oj::platform
