#include <gtest/gtest.h>

#include "game/levels/level001/landing_choice.h"

namespace oj {
namespace {

// The remote value picks the unpacking layout; whatever it holds, the level opens.
TEST(Level001, LandingChoiceReadsAnythingButAnIntegerAsFixed) {
  struct Case {
    const char* text;
    int value;
  };
  for (const Case& c : {Case{"0", 0}, Case{"1", 1}, Case{" 2 ", 2}, Case{"-1", -1}, Case{"", 0}, Case{"abc", 0},
                        Case{"1.5", 0}, Case{"3x", 0}, Case{"99999999999", 0}})
    EXPECT_EQ(level001::ReadLandingChoice(c.text), c.value) << "'" << c.text << "'";
}

}  // namespace
}  // namespace oj
