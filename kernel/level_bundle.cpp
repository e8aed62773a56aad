/*
 * Reads and writes the bundle format in which a stated byte length, not a delimiter, marks where
 * an asset ends. Parse moves one offset through the input and returns either a complete bundle or
 * nothing, with the reason in error. Text then looks assets up by name.
 */
#include "kernel/level_bundle.h"

#include <cctype>

namespace oj {
namespace {

constexpr std::string_view kHeader = "ODDJOBS-BUNDLE 1\n";
constexpr std::string_view kEnd = "END\n";
constexpr size_t kMaxName = 200;

bool GoodName(std::string_view name) {
  // Two dots in a row are refused anywhere, even inside a name such as "a..b".
  if (name.empty() || name.size() > kMaxName || name[0] == '/' || name.find("..") != std::string_view::npos)
    return false;
  for (char c : name)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '-' && c != '.' && c != '/') return false;
  return true;
}

}  // namespace

std::optional<LevelBundle> LevelBundle::Parse(std::string_view bytes, std::string* error) {
  auto fail = [&](const std::string& why) -> std::optional<LevelBundle> {
    if (error) *error = why;
    return std::nullopt;
  };
  if (bytes.substr(0, kHeader.size()) != kHeader) return fail("not a level bundle");
  size_t at = kHeader.size();
  auto line = [&](std::string_view& out) {
    size_t nl = bytes.find('\n', at);
    if (nl == std::string_view::npos) return false;
    out = bytes.substr(at, nl - at);
    at = nl + 1;
    return true;
  };
  LevelBundle bundle;
  for (;;) {
    // The end mark must be all that remains, so an asset named "END" is still read as an asset.
    if (bytes.substr(at) == kEnd) return bundle;
    std::string_view name, length;
    if (!line(name) || !line(length)) return fail("the bundle stops early");
    if (!GoodName(name)) return fail("bad asset name in the bundle");
    // Checking for digits first matters because stoul would also accept spaces and a sign.
    if (length.empty() || length.size() > 10 || length.find_first_not_of("0123456789") != std::string_view::npos)
      return fail("bad asset length in the bundle");
    size_t n = std::stoul(std::string(length));
    // The extra byte is the closing newline: a length of 3 needs 4 bytes left.
    if (bytes.size() - at < n + 1 || bytes[at + n] != '\n') return fail("the bundle stops early");
    if (!bundle.assets_.emplace(std::string(name), std::string(bytes.substr(at, n))).second)
      return fail("the bundle names an asset twice");
    at += n + 1;
  }
}

std::string LevelBundle::Write(const std::map<std::string, std::string>& assets) {
  std::string out(kHeader);
  // The map yields names in sorted order, so equal contents give equal bytes. Names are not
  // checked here, though Parse refuses bad ones.
  for (auto& [name, text] : assets) out += name + "\n" + std::to_string(text.size()) + "\n" + text + "\n";
  out += kEnd;
  return out;
}

const std::string* LevelBundle::Text(const std::string& name) const {
  auto it = assets_.find(name);
  return it == assets_.end() ? nullptr : &it->second;
}

}  // namespace oj
