#pragma once
// Opens web addresses with the system's opener, never through a shell. Only http and https
// addresses are opened; anything else is refused and the reason logged. In headless runs (the
// offscreen or dummy video driver) an address is recorded instead of opened, so that tests and
// playtests can see what would have opened.
#include <string>
#include <vector>

namespace oj::platform {

// True for an absolute http or https address with a host and no blanks or control characters;
// otherwise false with the reason in `why`.
bool IsOpenableUrl(const std::string& url, std::string* why = nullptr);

// Opens the address; false when it was refused or the system could not open it.
bool OpenUrl(const std::string& url);

// The addresses recorded by headless runs, oldest first.
const std::vector<std::string>& RecordedUrls();
void ClearRecordedUrls();

}  // namespace oj::platform
