/*
 * Checks a web address and hands it to the desktop, or only records it when SDL runs without a
 * real display. OpenUrl passes each address through IsOpenableUrl first, so refused ones are
 * logged and neither recorded nor opened. The record is one list shared by the whole process.
 */
#include "platform/url_opener.h"

#include <SDL.h>

#include <cctype>
#include <cstdlib>
#include <cstring>

#include "platform/log_hook.h"

namespace oj::platform {

namespace {

std::vector<std::string>& Recorded() {
  static std::vector<std::string> urls;
  return urls;
}

bool Headless() {
  const char* driver = SDL_GetCurrentVideoDriver();
  // SDL names no driver until its video part is initialised; until then the environment variable
  // decides.
  if (!driver) driver = std::getenv("SDL_VIDEODRIVER");
  return driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
}

std::string Lower(std::string s) {
  // The cast to unsigned char matters: tolower is undefined for negative values other than EOF.
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

}  // namespace

bool IsOpenableUrl(const std::string& url, std::string* why) {
  auto refuse = [&](const std::string& reason) {
    if (why) *why = reason;
    return false;
  };
  for (unsigned char c : url) {
    if (c <= 0x20 || c == 0x7f) return refuse("the address holds a blank or control character");
  }
  auto colon = url.find(':');
  if (colon == std::string::npos || colon == 0) return refuse("the address has no scheme");
  std::string scheme = Lower(url.substr(0, colon));
  if (scheme != "http" && scheme != "https") return refuse("only http and https addresses are opened, not " + scheme);
  if (url.compare(colon, 3, "://") != 0) return refuse("the address has no host");
  std::size_t hostStart = colon + 3;
  // Cutting at the first of these keeps an "@" in the path or query from being taken for a user
  // part.
  std::size_t hostEnd = url.find_first_of("/?#", hostStart);
  std::string authority = url.substr(hostStart, hostEnd == std::string::npos ? std::string::npos : hostEnd - hostStart);
  // A user part ("name@") may be present; the host follows it.
  auto at = authority.rfind('@');
  // The last "@" counts: "a@b:80" gives "b:80", while "a@" gives an empty host, refused below.
  std::string host = at == std::string::npos ? authority : authority.substr(at + 1);
  if (host.empty() || host[0] == ':') return refuse("the address has no host");
  return true;
}

bool OpenUrl(const std::string& url) {
  std::string why;
  if (!IsOpenableUrl(url, &why)) {
    Report(Severity::Warning, "not opening \"" + url + "\": " + why);
    return false;
  }
  if (Headless()) {
    Recorded().push_back(url);
    Report(Severity::Info, "headless: would open " + url);
    return true;
  }
  // SDL starts the desktop's opener directly with the address as its one argument.
  if (SDL_OpenURL(url.c_str()) != 0) {
    Report(Severity::Warning, "cannot open " + url + ": " + SDL_GetError());
    return false;
  }
  return true;
}

// This is the live list, not a copy, so later OpenUrl and ClearRecordedUrls calls change what the
// caller sees.
const std::vector<std::string>& RecordedUrls() { return Recorded(); }

void ClearRecordedUrls() { Recorded().clear(); }

}  // namespace oj::platform
