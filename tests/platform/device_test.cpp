/*
 * Checks what the program learns from the device it runs on: memory, version, screen, language,
 * network state and advertising id, plus the record of haptic requests. Facts that differ between
 * machines are only held to plausible ranges, while the language is driven through environment
 * variables. The network override and the haptic journal are shared by the whole process, so the
 * tests that use them put them back.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "platform/device/advertising_id.h"
#include "platform/device/device_info.h"
#include "platform/device/reachability.h"
#include "platform/haptics.h"

namespace oj::platform {
namespace {

// Sets environment variables for the life of the object and restores them afterwards.
class ScopedEnv {
 public:
  // A null value removes the variable, which is not the same as setting it to empty text.
  void Set(const char* name, const char* value) {
    const char* old = std::getenv(name);
    saved_.push_back({name, old ? std::optional<std::string>(old) : std::nullopt});
    if (value) {
      ::setenv(name, value, 1);
    } else {
      ::unsetenv(name);
    }
  }
  ~ScopedEnv() {
    // Undone newest first, so a name set twice ends at its first value: with A replaced by B and
    // then C, the saved values are A and B, and A is restored last.
    for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
      if (it->second) {
        ::setenv(it->first.c_str(), it->second->c_str(), 1);
      } else {
        ::unsetenv(it->first.c_str());
      }
    }
  }

 private:
  std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

TEST(DeviceInfo, FactsAreSane) {
  int mb = SystemMemoryMegabytes();
  EXPECT_GT(mb, 256);
  // 64 << 20 megabytes is 64 TiB, a ceiling far above ordinary machines.
  EXPECT_LT(mb, 64 << 20);
  EXPECT_STREQ(kAppIdentifier, "com.oddjobs.game");
  std::string version = AppVersion();
  EXPECT_FALSE(version.empty());
  EXPECT_NE(version.find('.'), std::string::npos) << version;

  ScreenInfo s = QueryScreen(1080, 1920);
  EXPECT_EQ(s.width, 1080);
  EXPECT_EQ(s.height, 1920);
  EXPECT_EQ(s.safeArea.width, 1080);
  EXPECT_EQ(s.safeArea.height, 1920);
  EXPECT_GT(s.refreshRate, 0);
}

TEST(DeviceInfo, SystemLanguageFromTheEnvironment) {
  struct Case {
    const char* language;
    const char* lcAll;
    const char* lcMessages;
    const char* lang;
    const char* expected;
  };
  // The rows show LANGUAGE, LC_ALL and LC_MESSAGES each winning over LANG. An empty or "C"
  // LANGUAGE is passed over, "vi:en" yields its first entry, and with nothing usable the answer is
  // "en".
  const Case cases[] = {
      {nullptr, nullptr, nullptr, "ko_KR.UTF-8", "ko"},
      {nullptr, nullptr, nullptr, "ja_JP", "ja"},
      {"vi:en", nullptr, nullptr, "en_US.UTF-8", "vi"},
      {"", nullptr, nullptr, "ko_KR.UTF-8", "ko"},
      {nullptr, "en_GB.UTF-8", nullptr, "ko_KR.UTF-8", "en"},
      {nullptr, nullptr, "ja_JP.UTF-8", "ko_KR.UTF-8", "ja"},
      {nullptr, nullptr, nullptr, "C.UTF-8", "en"},
      {nullptr, nullptr, nullptr, "POSIX", "en"},
      {"C", nullptr, nullptr, "vi_VN", "vi"},
      {nullptr, nullptr, nullptr, nullptr, "en"},
      {nullptr, nullptr, nullptr, "sr_RS@latin", "sr"},
  };
  for (const Case& c : cases) {
    // Made anew for each row, so one row's variables are restored before the next begins. All four
    // are set each time to keep the machine's own locale out.
    ScopedEnv env;
    env.Set("LANGUAGE", c.language);
    env.Set("LC_ALL", c.lcAll);
    env.Set("LC_MESSAGES", c.lcMessages);
    env.Set("LANG", c.lang);
    EXPECT_EQ(SystemLanguage(), c.expected) << (c.lang ? c.lang : "(no LANG)");
  }
}

TEST(DeviceInfo, ReachabilityIsLocalAndCanBeFixed) {
  Reachability real = InternetReachability();
  EXPECT_TRUE(real == Reachability::NotReachable || real == Reachability::CarrierData ||
              real == Reachability::LocalAreaNetwork);
  OverrideReachability(Reachability::NotReachable);
  EXPECT_EQ(InternetReachability(), Reachability::NotReachable);
  // An empty override hands the answer back to the real query, which should match the first
  // reading as long as the network has not changed meanwhile.
  OverrideReachability(std::nullopt);
  EXPECT_EQ(InternetReachability(), real);
}

TEST(DeviceInfo, AdvertisingIdAnswersOnALaterPoll) {
  AdvertisingIdSource source;
  std::vector<AdvertisingId> answers;
  source.Request([&](const AdvertisingId& a) {
    answers.push_back(a);
    source.Request([&](const AdvertisingId& again) { answers.push_back(again); });
  });
  EXPECT_TRUE(answers.empty());
  EXPECT_EQ(source.Pending(), 1);
  source.Poll();
  ASSERT_EQ(answers.size(), 1u);  // the request made inside the answer waits for the next poll
  EXPECT_EQ(source.Pending(), 1);
  source.Poll();
  ASSERT_EQ(answers.size(), 2u);
  // This system has none, and says so.
  EXPECT_TRUE(answers[0].id.empty());
  EXPECT_FALSE(answers[0].trackingEnabled);
  EXPECT_FALSE(answers[0].error.empty());
}

TEST(Haptics, RequestsAreJournalledAndBounded) {
  Haptics::ClearJournal();
  Haptics::Play(HapticPreset::MediumImpact);
  Haptics::Play(HapticPreset::LightImpact);
  EXPECT_EQ(Haptics::Journal(), (std::vector<HapticPreset>{HapticPreset::MediumImpact, HapticPreset::LightImpact}));
  // With the two requests above, this makes 12 more than the journal can hold.
  for (std::size_t i = 0; i < Haptics::kJournalSize + 10; ++i) Haptics::Play(HapticPreset::LightImpact);
  EXPECT_EQ(Haptics::Journal().size(), Haptics::kJournalSize);
  Haptics::ClearJournal();
}

}  // namespace
}  // namespace oj::platform
