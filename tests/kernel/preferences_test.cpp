/*
 * Checks the typed preference wrappers, the list text format and the typed actions against an
 * in-memory store. Tests alternate between a wrapper and direct Prefs calls on the same key, which
 * shows when a wrapper writes, when it reads again and when it keeps its own copy. The store is
 * shared by the whole process, so it is emptied before each test.
 */
#include <gtest/gtest.h>

#include "engine/core/prefs.h"
#include "kernel/actions.h"
#include "kernel/player_prefs.h"
#include "kernel/serialization_extensions.h"
#include "tests/support/engine_fixture.h"

namespace oj {
namespace {

class PreferencesTest : public test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Prefs::ResetInMemory();
  }
};

TEST_F(PreferencesTest, IntWritesItsDefaultOnceAndRaisesOnlyOnChange) {
  PlayerPrefInt a("count", 7);
  EXPECT_EQ(Prefs::GetInt("count"), 7);
  Prefs::SetInt("count", 3);
  // The stored 3 beats the default 7, which is written just when the key is absent.
  PlayerPrefInt b("count", 7);
  EXPECT_EQ(b.Value(), 3);

  std::vector<int> seen;
  b.OnChanged.Connect([&](int v) { seen.push_back(v); });
  b.SetValue(3);
  b.SetValue(4);
  b.SetBoolValue(true);  // 4 already reads true
  b.SetBoolValue(false);
  EXPECT_EQ(seen, (std::vector<int>{4, 0}));

  // Without a default the constructor writes nothing.
  PlayerPrefInt bare("never");
  EXPECT_FALSE(bare.HasKey());
  EXPECT_EQ(PlayerPrefInt(PlayerPrefEnum::played).name(), "extra_played");
}

TEST_F(PreferencesTest, StringStoresOnlyWhatDiffersFromItsReading) {
  PlayerPrefString s("name", "dflt");
  // Setting the text the preference already reads as stores nothing, so the key stays absent.
  s.SetValue("dflt");
  EXPECT_FALSE(Prefs::HasKey("name"));
  EXPECT_FALSE(s.Exist());
  s.SetValue("x");
  EXPECT_TRUE(s.Exist());
  EXPECT_EQ(s.Value(), "x");
  s.Clear();
  EXPECT_EQ(s.Value(), "dflt");
}

TEST_F(PreferencesTest, LongKeepsItsOwnCopyAndRefusesBadText) {
  Prefs::SetString("big", "9000000000");
  PlayerPrefLong l("big");
  EXPECT_EQ(l.Value(), 9000000000LL);
  // The number was parsed in the constructor, so a direct write to the key goes unnoticed until
  // SetValue overwrites it.
  Prefs::SetString("big", "1");
  EXPECT_EQ(l.Value(), 9000000000LL);  // not re-read
  l.SetValue(5);
  EXPECT_EQ(Prefs::GetString("big"), "5");
  Prefs::SetString("bad", "12x");
  EXPECT_THROW(PlayerPrefLong("bad"), std::invalid_argument);
}

TEST_F(PreferencesTest, ListsRoundTripThroughTheirText) {
  ExpectErrors();
  EXPECT_EQ(TavikSerializationExtensions::ToString({3, 10, -2}), "3,10,-2");
  struct Case {
    const char* text;
    std::vector<int> list;
    bool error;
  };
  // Blanks around a number and a leading plus are accepted; one bad or empty item discards the
  // whole list with an error, while empty text is simply an empty list.
  for (const Case& c : {Case{" 4,5", {4, 5}, false}, Case{"", {}, false}, Case{"1,,2", {}, true},
                        Case{"+7, -3 ", {7, -3}, false}, Case{"1,x", {}, true}}) {
    console().Clear();
    EXPECT_EQ(TavikSerializationExtensions::ListIntFromString(c.text), c.list) << c.text;
    EXPECT_EQ(console().Contains("Parse err"), c.error) << c.text;
  }

  PlayerPrefListInt list("ids", {1, 2});
  EXPECT_EQ(list.Current(), (std::vector<int>{1, 2}));
  EXPECT_TRUE(list.AddDistinct(3));
  EXPECT_FALSE(list.AddDistinct(3));
  list.Add(1);
  // The list is 1,2,3,1 here; both ones go, leaving 2,3.
  list.RemoveAll(1);
  EXPECT_EQ(Prefs::GetString("ids"), "2,3");
  EXPECT_EQ(PlayerPrefListInt("ids", {}).Current(), (std::vector<int>{2, 3}));
  list.Clear();
  EXPECT_EQ(Prefs::GetString("ids"), "");
}

TEST_F(PreferencesTest, RemoveWhiteSpaceRemovesBlanksAndKeepsLetters) {
  EXPECT_EQ(TavikSerializationExtensions::RemoveWhiteSpace(" ab s\tS\n key "), "absSkey");
}

TEST_F(PreferencesTest, TypedActionsStartWithAPlaceholderUntilDestroyed) {
  BooleanAction a;
  // The built-in subscriber prints the line captured below; Destroy removes it, and a plain
  // BaseAction has none.
  EXPECT_TRUE(a.HasSubscribers());
  testing::internal::CaptureStdout();
  std::vector<bool> seen;
  a.Action().Connect([&](bool v) { seen.push_back(v); });
  a.Invoke(true);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "I just executed Event 6 with True\n");
  EXPECT_EQ(seen, std::vector<bool>{true});
  a.Destroy();
  EXPECT_FALSE(a.HasSubscribers());
  BaseAction<> plain;
  EXPECT_FALSE(plain.HasSubscribers());
}

}  // namespace
}  // namespace oj
