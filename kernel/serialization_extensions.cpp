/*
 * Turns integer lists into comma-separated decimal text and back. TryListIntFromString does the
 * parsing and gives up on the whole text at the first bad piece. ListIntFromString wraps it and
 * turns that failure into a logged error and an empty list, so its result alone does not tell a
 * bad text from an empty one.
 */
#include "kernel/serialization_extensions.h"

#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdlib>

#include "engine/core/log.h"

namespace oj {

std::string TavikSerializationExtensions::ToString(const std::vector<int>& list) {
  std::string out;
  for (size_t i = 0; i < list.size(); ++i) {
    if (i) out += ',';
    out += std::to_string(list[i]);
  }
  return out;
}

std::vector<int> TavikSerializationExtensions::ListIntFromString(std::string_view str) {
  auto list = TryListIntFromString(str);
  if (!list) {
    LogError("Parse err");
    return {};
  }
  return *list;
}

std::optional<std::vector<int>> TavikSerializationExtensions::TryListIntFromString(std::string_view str) {
  std::vector<int> out;
  if (str.empty()) return out;
  size_t start = 0;
  for (;;) {
    size_t comma = str.find(',', start);
    std::string piece(str.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
    size_t b = piece.find_first_not_of(" \t\r\n");
    size_t e = piece.find_last_not_of(" \t\r\n");
    piece = b == std::string::npos ? std::string() : piece.substr(b, e - b + 1);
    // strtol reports overflow of long through errno, which must be cleared first; the INT_MIN and
    // INT_MAX test catches values that fit a wider long only.
    errno = 0;
    char* end = nullptr;
    long v = piece.empty() ? 0 : std::strtol(piece.c_str(), &end, 10);
    if (piece.empty() || errno != 0 || !end || *end != '\0' || v < INT_MIN || v > INT_MAX ||
        !(std::isdigit(static_cast<unsigned char>(piece.back())))) {
      return std::nullopt;
    }
    out.push_back(static_cast<int>(v));
    // Tested after the push so that the last piece is parsed too. "1, -2" gives 1 and -2, while
    // "1," fails on its empty second piece.
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  return out;
}

std::string TavikSerializationExtensions::RemoveWhiteSpace(std::string_view source) {
  std::string out;
  for (char c : source)
    if (!std::isspace(static_cast<unsigned char>(c))) out += c;
  return out;
}

}  // namespace oj
