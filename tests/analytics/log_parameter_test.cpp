/*
 * Builds a parameter from a bool, string, integer or float and compares its display texts with the
 * typed value held in Param.
 */
#include "analytics/log_parameter.h"

#include <gtest/gtest.h>

namespace oj {
namespace {

TEST(VessaLogParameter, TextFormsAndWireValuesPerType) {
  Vessa::LogParameter b(ParameterEnum::is_first_play, true), s("mode", "classic"), i(ParameterEnum::level, 12),
      f(ParameterEnum::value, 0.1f);
  EXPECT_EQ(b.GetDisplay(), "is_first_play:Boolean:True");
  EXPECT_EQ(b.GetDisplayMinify(), "is_first_play:True");
  EXPECT_EQ(b.GetValueAsString(), "true");
  EXPECT_EQ(std::get<std::string>(b.Param.value), "true");
  EXPECT_EQ(s.GetDisplay(), "mode:String:classic");
  EXPECT_EQ(i.GetDisplay(), "level:Int:12");
  EXPECT_EQ(std::get<std::int64_t>(i.Param.value), 12);
  EXPECT_EQ(f.GetValueAsString(), "0.1");
  // The float is widened, not read back from its text: 0.1f becomes about 0.1000000015, so
  // comparing with the double 0.1 would fail.
  EXPECT_EQ(std::get<double>(f.Param.value), static_cast<double>(0.1f));
  EXPECT_EQ(f.GetLog(), "FloatType:0.1");
}

}  // namespace
}  // namespace oj
