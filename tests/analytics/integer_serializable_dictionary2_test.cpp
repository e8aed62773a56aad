/*
 * Loads a dictionary from JSON text in the preferences, checks that keys and items pair up by
 * position and can be counted on top, and that damaged text gives an empty instance.
 */
#include "analytics/integer_serializable_dictionary2.h"

#include <gtest/gtest.h>

#include "engine/core/prefs.h"

namespace oj {
namespace {

TEST(IntegerSerializableDictionary2, LoadsStoredListsAndCountsOnTop) {
  Prefs::ResetInMemory();
  Prefs::SetString("dict_log_level", R"({"keys":[4,7],"items":[2,5]})");
  auto d = IntegerSerializableDictionary2::Load("dict_log_level");
  EXPECT_EQ(d.Key(), "dict_log_level");
  EXPECT_EQ(d.Get(7), 5);
  EXPECT_EQ(d.Get(9), 0);
  d.Set(4, d.Get(4) + 1);
  d.Set(9, 1);
  d.Set(9, 1);
  EXPECT_EQ(d.Get(4), 3);
  EXPECT_EQ(d.Count(), 3);
  EXPECT_EQ(d.Sum(), 9);
  // Max is taken over the keys 4, 7 and 9, while Sum above adds the items 3, 5 and 1.
  EXPECT_EQ(d.Max(), 9);
  EXPECT_EQ(IntegerSerializableDictionary2().Max(), -1);
  Prefs::ResetInMemory();
}

TEST(IntegerSerializableDictionary2, DamagedStoredTextGivesAnEmptyInstance) {
  Prefs::ResetInMemory();
  for (const char* text : {R"({"keys":[1,2,3],"items":[1]})", R"({"keys":[1],"items":["x"]})", "not json", "[]"}) {
    Prefs::SetString("dict_log_level", text);
    auto d = IntegerSerializableDictionary2::Load("dict_log_level");
    EXPECT_EQ(d.Count(), 0) << text;
    EXPECT_EQ(d.Get(3), 0) << text;  // no read past the values
  }
  Prefs::ResetInMemory();
}

}  // namespace
}  // namespace oj
