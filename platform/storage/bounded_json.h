#pragma once
// JSON read from outside (saves, answers from services, downloaded data) is parsed only within
// limits: the text's size and its nesting depth are checked before the parser sees it, so a
// hostile or broken text can neither exhaust memory nor overflow the stack of the code that walks
// the result. Numbers are brought into the program's types only through the fitting helpers
// below, which never wrap and never make a non-finite value.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace oj::platform {

struct JsonLimits {
  std::size_t maxBytes = std::size_t{4} << 20;
  int maxDepth = 64;  // arrays and objects inside each other
};

// The deepest nesting of arrays and objects in `text` (brackets inside strings do not count);
// stops counting once `stopAt` is passed.
int JsonDepth(std::string_view text, int stopAt = std::numeric_limits<int>::max());

// Nothing when the text is too large, too deep or not JSON; `error` then says which.
template <class Json = nlohmann::json>
std::optional<Json> ParseBoundedJson(std::string_view text, std::string* error = nullptr, JsonLimits limits = {}) {
  auto fail = [&](const std::string& why) -> std::optional<Json> {
    if (error) *error = why;
    return std::nullopt;
  };
  if (text.size() > limits.maxBytes) return fail("larger than " + std::to_string(limits.maxBytes) + " bytes");
  if (JsonDepth(text, limits.maxDepth) > limits.maxDepth)
    return fail("nested deeper than " + std::to_string(limits.maxDepth) + " levels");
  Json j = Json::parse(text.begin(), text.end(), nullptr, false);
  if (j.is_discarded()) return fail("not valid JSON");
  return j;
}

// The same as a discarded value (is_discarded() is true) in place of nothing, for readers that
// already treat a parse failure so.
template <class Json = nlohmann::json>
Json ParseBoundedJsonOrDiscarded(std::string_view text, JsonLimits limits = {}) {
  auto j = ParseBoundedJson<Json>(text, nullptr, limits);
  return j ? std::move(*j) : Json(Json::value_t::discarded);
}

// A 32-bit integer from a number, or nothing when it is not a whole number in range.
std::optional<std::int32_t> FitInt32(double v);
std::optional<std::int32_t> FitInt32(std::int64_t v);
// A 64-bit integer from a whole number in range.
std::optional<std::int64_t> FitInt64(double v);
// A finite float, or nothing for NaN, infinities and numbers beyond the float range.
std::optional<float> FitFloat(double v);

// A JSON value as one of those types: nothing for another JSON type or a number that does not fit.
std::optional<std::int32_t> JsonInt32(const nlohmann::json& v);
std::optional<std::int32_t> JsonInt32(const nlohmann::ordered_json& v);
std::optional<std::int64_t> JsonInt64(const nlohmann::json& v);
std::optional<std::int64_t> JsonInt64(const nlohmann::ordered_json& v);
std::optional<float> JsonFloat(const nlohmann::json& v);
std::optional<float> JsonFloat(const nlohmann::ordered_json& v);
std::optional<double> JsonDouble(const nlohmann::json& v);
std::optional<double> JsonDouble(const nlohmann::ordered_json& v);

}  // namespace oj::platform
