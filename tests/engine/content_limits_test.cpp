/*
 * Feeds ParseYaml text that is too large or too deeply nested, and LoadYamlFile a pipe and a
 * folder, and expects a ContentError for each. The parse cases also check that the message starts
 * with the file name passed in and contains the given reason.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/core/data.h"

namespace oj {
namespace {

namespace fs = std::filesystem;

// Each is refused as broken content naming the file, without first expanding it.
TEST(ContentLimitsTest, ContentThatWouldExpandOrNestWithoutEndIsRefused) {
  // A kilobyte whose aliases stand for a billion values.
  std::string laughs = "a0: &a0 [x, x, x, x, x, x, x, x, x, x]\n";
  // a0 holds 10 values, a1 lists a0 ten times and so stands for 100, and each further level
  // multiplies by ten while adding one short line.
  for (int i = 1; i <= 9; ++i) {
    laughs += "a" + std::to_string(i) + ": &a" + std::to_string(i) + " [";
    for (int k = 0; k < 10; ++k) laughs += std::string(k ? ", " : "") + "*a" + std::to_string(i - 1);
    laughs += "]\n";
  }
  struct Case {
    const char* name;
    std::string text;
    const char* says;
  };
  const Case cases[] = {
      {"aliases", laughs, "expands to more than"},
      {"deep lists", std::string(300, '[') + std::string(300, ']'), "nested more than"},
      {"deeper than the parser goes", std::string(100'000, '['), "broken.yaml"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    try {
      ParseYaml(c.text, "broken.yaml");
      // Records the failure without leaving the test, so the remaining cases still run.
      ADD_FAILURE() << "accepted";
    } catch (const ContentError& e) {
      EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
      EXPECT_EQ(std::string(e.what()).rfind("broken.yaml:", 0), 0u) << e.what();
    }
  }
  // Sharing a value a few times is fine.
  DataNode ok = ParseYaml("a: &a [1, 2]\nb: [*a, *a]\n", "fine.yaml");
  EXPECT_EQ(ok.Get("b")->items.size(), 2u);
}

TEST(ContentLimitsTest, APipeOrAFolderInPlaceOfAContentFileIsRefusedWithoutBlocking) {
  fs::path dir = fs::temp_directory_path() / ("oj-content-limits-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir / "folder.yaml");
  // Opening a pipe for reading normally waits for a writer, and none comes here, so a loader that
  // simply opened the path would hang.
  ASSERT_EQ(::mkfifo((dir / "pipe.yaml").c_str(), 0644), 0);
  for (const char* name : {"pipe.yaml", "folder.yaml"}) {
    SCOPED_TRACE(name);
    EXPECT_THROW(LoadYamlFile((dir / name).string()), ContentError);
  }
  fs::remove_all(dir);
}

}  // namespace
}  // namespace oj
