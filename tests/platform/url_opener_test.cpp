/*
 * Checks which addresses may be handed to the system and that a headless run records them instead.
 * The first test feeds a table to the check alone; the second goes through OpenUrl and compares
 * the recorded list and the log, both reached through process-wide state that it resets.
 */
#include "platform/url_opener.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/log_hook.h"

namespace oj::platform {
namespace {

TEST(UrlOpener, OpensOnlyHttpAndHttpsAddresses) {
  struct Case {
    const char* url;
    bool openable;
  };
  // The scheme matches in any letter case, a host must follow the two slashes, and a space or line
  // break rejects the address.
  const Case cases[] = {
      {"https://play.google.com/store/apps/details?id=com.oddjobs.game", true},
      {"http://example.com", true},
      {"HTTPS://Example.com/a#b", true},
      {"https://user@example.com:8443/path", true},
      {"file:///etc/passwd", false},
      {"ftp://example.com/file", false},
      {"javascript:alert(1)", false},
      {"mailto:someone@example.com", false},
      {"example.com/no-scheme", false},
      {"https:/one-slash", false},
      {"https://", false},
      {"https:///path-without-host", false},
      {"https://example.com/with space", false},
      {"https://example.com/\nsecond-line", false},
      {"", false},
  };
  for (const Case& c : cases) {
    std::string why;
    EXPECT_EQ(IsOpenableUrl(c.url, &why), c.openable) << c.url;
    // The reason is filled exactly when the address is refused.
    EXPECT_EQ(why.empty(), c.openable) << c.url << ": " << why;
  }
}

TEST(UrlOpener, HeadlessRunsRecordInsteadOfOpening) {
  // Stops before OpenUrl could launch a real browser.
  ASSERT_STREQ(std::getenv("SDL_VIDEODRIVER"), "offscreen") << "the tests run headless";
  std::vector<std::string> log;
  SetLogHook([&](Severity, std::string_view text) { log.emplace_back(text); });
  ClearRecordedUrls();

  EXPECT_TRUE(OpenUrl("https://example.com/help?bundle_id=com.oddjobs.game"));
  EXPECT_FALSE(OpenUrl("file:///etc/passwd"));
  EXPECT_EQ(RecordedUrls(), (std::vector<std::string>{"https://example.com/help?bundle_id=com.oddjobs.game"}));
  // One line per call, so log[1] belongs to the refused file address.
  ASSERT_EQ(log.size(), 2u);
  EXPECT_NE(log[1].find("only http and https"), std::string::npos) << log[1];

  SetLogHook({});
  ClearRecordedUrls();
}

}  // namespace
}  // namespace oj::platform
