// Localisation: the language chosen, the table and its fallbacks.
#include "game/shell/localize_manager.h"
#include "engine/core/prefs.h"
#include "tests/shell/shell_fixture.h"

namespace oj::test {
namespace {

// Follows a text from the choice of language to the string shown. ChooseLanguage and ParseTable
// are called directly, without an engine; the later tests step a LocalizeManager until its table
// has loaded and then ask it for texts. Stored numbers 0 to 3 mean EN, KR, JP and VN; any other
// number gives way to the system language, and an unknown system language to EN. So 4 with "ja"
// gives JP, and 1000 with an empty name gives EN.
TEST(LocalizeChoice, StoredChoiceElseTheSystemLanguage) {
  struct Case {
    int stored;
    const char* system;
    LocalizeType want;
  } cases[] = {{-1, "ko_KR.UTF-8", LocalizeType::KR}, {-1, "ja", LocalizeType::JP}, {-1, "vi_VN", LocalizeType::VN},
               {-1, "fr_FR", LocalizeType::EN},       {-1, "", LocalizeType::EN},   {3, "ko", LocalizeType::VN},
               {0, "ja", LocalizeType::EN},           {4, "ja", LocalizeType::JP},  {-7, "ko", LocalizeType::KR},
               {1000, "", LocalizeType::EN}};
  for (auto& c : cases)
    EXPECT_EQ(LocalizeManager::ChooseLanguage(c.stored, c.system), c.want) << c.stored << " " << c.system;
}

// One entry that is not an object refuses the whole table, but a bad cell does not: the missing JP
// and the numeric VN both become empty strings, in the column order English, KR, JP, VN.
TEST(LocalizeTable, MalformedTablesAreRefused) {
  for (const char* bad : {"", "{", "[]", "{\"Localize\": 3}", "{\"Localize\": [1]}", "{\"Other\": []}"})
    EXPECT_FALSE(LocalizeManager::ParseTable(bad)) << bad;
  auto rows = LocalizeManager::ParseTable(R"({"Localize": [{"English": "Play", "KR": "플레이", "VN": 5}]})");
  ASSERT_TRUE(rows);
  EXPECT_EQ((*rows)[0], (std::vector<std::string>{"Play", "플레이", "", ""}));
}

class LocalizeManagerTest : public ShellTest {
 protected:
  // The result of the wait is not checked here, so a test has to check loaded() itself.
  LocalizeManager* Start() {
    auto* m = Make("localize")->AddComponent<LocalizeManager>();
    StepUntil([&] { return m->loaded(); }, 30);
    return m;
  }
};

TEST_F(LocalizeManagerTest, LoadsTheTableAndStoresTheChoice) {
  std::string rows;
  for (int i = 0; i < 25; ++i)
    rows += "{\"English\": \"k" + std::to_string(i) + "\", \"KR\": \"r\", \"JP\": \"j\", \"VN\": \"v\"},";
  Write("assets/resources/Localize.json",
        "{\"Localize\": [" + rows + "{\"English\": \"Next\", \"KR\": \"다음\", \"JP\": \"次へ\", \"VN\": \"Tiếp\"}," +
            "{\"English\": \"Next\", \"KR\": \"later row\", \"JP\": \"x\", \"VN\": \"x\"}]}");
  Prefs::SetInt("Localize", 2);
  auto* m = Make("localize")->AddComponent<LocalizeManager>();
  int raised = 0;
  // Connected before the first step, so the event raised by the load cannot be missed.
  LocalizeManager::Event_Localize().Connect(m, [&] { ++raised; });
  engine().Step();
  EXPECT_EQ(m->GetTextByKey("Next"), "Next") << "keys until the table has loaded";
  ASSERT_TRUE(StepUntil([&] { return m->loaded(); }, 30));
  EXPECT_EQ(raised, 1);
  EXPECT_EQ(m->GetTextByKey("Next"), "次へ");
  // Takes effect at once, with no reload or step, and stores the new choice as 1.
  m->SetLocalizeType(LocalizeType::KR);
  EXPECT_EQ(m->GetTextByKey("Next"), "다음") << "the first row of a key wins";
  EXPECT_EQ(Prefs::GetInt("Localize"), 1);
  EXPECT_EQ(m->GetTextByKey("Missing text"), "Missing text");
}

TEST_F(LocalizeManagerTest, AMissingOrBrokenTableKeepsReturningKeys) {
  Prefs::SetInt("Localize", 12);  // names no language
  auto* m = Start();
  // Loading counts as finished even without a table, so code waiting for it is not left hanging.
  EXPECT_TRUE(m->loaded());
  EXPECT_EQ(m->GetTextByKey("Home"), "Home");
  const int stored = Prefs::GetInt("Localize");
  // The replacement for 12 depends on the language of the machine running the test, so only its
  // range is checked.
  EXPECT_TRUE(stored >= 0 && stored <= 3) << "a language the game knows is stored instead";
  EXPECT_TRUE(console().Contains("Localize table missing"));
}

}  // namespace
}  // namespace oj::test
