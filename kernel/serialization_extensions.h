#pragma once
// Conversions of integer lists to and from their stored text (decimal integers joined by ",",
// no blanks, no trailing comma; the empty list is the empty text), and one text filter used
// by the attribution service on its key and app id.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace oj {

struct TavikSerializationExtensions {
  static std::string ToString(const std::vector<int>& list);
  // An empty text gives an empty list; a piece that is not an integer gives an empty list and the
  // console error "Parse err". Blanks around a piece and a sign are accepted.
  static std::vector<int> ListIntFromString(std::string_view str);
  // The same without a word: nothing when a piece is not an integer.
  static std::optional<std::vector<int>> TryListIntFromString(std::string_view str);
  // The text without any white space (keys and ids pasted with stray blanks or line breaks).
  static std::string RemoveWhiteSpace(std::string_view source);
};

}  // namespace oj
