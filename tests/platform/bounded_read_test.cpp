/*
 * Checks the two gates that outside data passes on its way in: reading a file under a byte limit,
 * and parsing JSON under limits on size and nesting. The file cases plant an awkward entry in a
 * scratch folder and expect an error kind with a reason, never text. The JSON cases feed text
 * straight from memory, then check that a parsed number becomes a 32-bit integer or a float only
 * if it fits.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <string>

#include "platform/storage/bounded_json.h"
#include "platform/storage/file_io.h"

namespace oj::platform {
namespace {

namespace fs = std::filesystem;

// The process id in the folder name keeps test programs that run side by side apart. SetUp clears
// the folder first, as a killed run with the same id may have left one.
class BoundedReadTest : public testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("oj-bounded-" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  fs::path dir_;
};

TEST_F(BoundedReadTest, OnlyRegularFilesOfASaneSizeAreReadAndNothingBlocks) {
  struct Case {
    const char* name;
    std::function<void(const fs::path&)> plant;
    ReadError error;
  };
  // Each case name doubles as the name of the planted entry, so the cases share one folder without
  // colliding.
  const Case cases[] = {
      {"nothing there", [](const fs::path&) {}, ReadError::Missing},
      {"a folder", [](const fs::path& p) { fs::create_directory(p); }, ReadError::NotAFile},
      {"a named pipe with no writer", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); },
       ReadError::NotAFile},
      {"an endless device", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); }, ReadError::NotAFile},
      {"a file past the limit",
       [](const fs::path& p) {
         std::ofstream{p};
         // Resizing sets a length of 2^40 bytes without writing any of them, so the size must be
         // refused before the content is read.
         fs::resize_file(p, std::uintmax_t{1} << 40);
       },
       ReadError::TooLarge},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::path p = dir_ / c.name;
    c.plant(p);
    // Coming back from this call at all is part of the test: a plain open of the pipe would wait
    // for a writer, and /dev/zero has no end to reach.
    ReadResult r = ReadRegularFile(p.string(), 1024);
    EXPECT_FALSE(r.text);
    EXPECT_EQ(r.error, c.error);
    EXPECT_NE(r.why.find(p.string()), std::string::npos) << "the reason names the file: " << r.why;
  }
  std::ofstream(dir_ / "small") << std::string(1024, 'x');
  EXPECT_EQ(ReadRegularFile((dir_ / "small").string(), 1024).text->size(), 1024u) << "the limit itself is allowed";
  EXPECT_EQ(ReadRegularFile((dir_ / "small").string(), 1023).error, ReadError::TooLarge);
}

TEST(BoundedJsonTest, DeepOrLargeTextIsRefusedBeforeItIsParsed) {
  std::string error;
  // Nesting that would overflow the stack of anything walking the result.
  std::string deep = std::string(1'000'000, '[') + std::string(1'000'000, ']');
  EXPECT_FALSE(ParseBoundedJson(deep, &error));
  EXPECT_NE(error.find("nested deeper"), std::string::npos) << error;
  EXPECT_FALSE(ParseBoundedJson(std::string(1'000'000, '{'), &error)) << "and cut short";
  // Brackets in strings are text, not nesting.
  auto fine = ParseBoundedJson(R"({"a": "[[[[[[[[[[[[[[[[[[[[", "b": [[1]]})", nullptr, {1024, 3});
  // The limits are 1024 bytes and 3 levels. The object and its two arrays make exactly 3; the next
  // text has one more array and is refused.
  ASSERT_TRUE(fine);
  EXPECT_EQ((*fine)["b"][0][0], 1);
  EXPECT_FALSE(ParseBoundedJson(R"({"b": [[[1]]]})", nullptr, {1024, 3}));
  // With its quotes this text is 3 bytes long, one over the limit of 2.
  EXPECT_FALSE(ParseBoundedJson(R"("x")", &error, {2, 8}));
  EXPECT_NE(error.find("larger than"), std::string::npos) << error;
  EXPECT_TRUE(ParseBoundedJsonOrDiscarded("{\"a\": ").is_discarded());
}

TEST(BoundedJsonTest, NumbersComeIntoTheProgramsTypesOnlyWhenTheyFit) {
  // One more than the largest 32-bit integer, yet a power of two that a float holds exactly, so
  // the two conversions must differ.
  constexpr double kBig = 2147483648.0;  // 2^31
  struct Case {
    const char* json;
    std::optional<std::int32_t> int32;
    std::optional<float> real;
  };
  const Case cases[] = {
      {"12", 12, 12.0f},
      {"-2147483648", std::numeric_limits<std::int32_t>::min(), -2147483648.0f},
      {"2147483648", std::nullopt, static_cast<float>(kBig)},
      {"1e39", std::nullopt, std::nullopt},
      {"-1e39", std::nullopt, std::nullopt},
      {"1e300", std::nullopt, std::nullopt},
      {"18446744073709551615", std::nullopt, 18446744073709551615.0f},
      {"2.5", std::nullopt, 2.5f},
      {"4.0", 4, 4.0f},
      {"\"7\"", std::nullopt, std::nullopt},
      {"true", std::nullopt, std::nullopt},
      {"null", std::nullopt, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    auto j = nlohmann::json::parse(c.json, nullptr, false);
    ASSERT_FALSE(j.is_discarded());
    EXPECT_EQ(JsonInt32(j), c.int32);
    EXPECT_EQ(JsonFloat(j), c.real);
  }
  EXPECT_FALSE(FitInt32(std::nan("")));
  // 2^63 is one past the largest 64-bit integer, while -2^63 is the smallest one and still fits.
  EXPECT_FALSE(FitInt64(9223372036854775808.0));
  EXPECT_EQ(FitInt64(-9223372036854775808.0), std::numeric_limits<std::int64_t>::min());
  EXPECT_FALSE(FitFloat(std::numeric_limits<double>::infinity()));
}

}  // namespace
}  // namespace oj::platform
