#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/prefs.h"
#include "game/shell/data_config.h"
#include "game/shell/module.h"
#include "tests/support/engine_fixture.h"

namespace oj {
namespace {

class SettingsTest : public test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    dir = std::filesystem::temp_directory_path() / ("oj-settings-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    Prefs::Open(dir.string());
  }
  void TearDown() override {
    Prefs::ResetInMemory();
    std::filesystem::remove_all(dir);
    EngineTest::TearDown();
  }
  void Write(const std::string& text) {
    std::filesystem::create_directories(dir / "data/Config");
    std::ofstream(dir / "data/Config/DataConfig.txt") << text;
  }
  std::filesystem::path dir;
};

TEST_F(SettingsTest, FirstStartTakesDefaultsAndSavesAllKeysInOrder) {
  LoadDataConfig();
  EXPECT_TRUE(console().Contains("File or path does not exist!"));
  EXPECT_FALSE(Module::CheckNewDay(GameConfig::Data.StartGame));
  GameConfig::Data.Name = "Zoë";
  ASSERT_TRUE(CustomFile::Save(GameConfig::Data, "Config", "DataConfig"));
  std::ifstream in(dir / "data/Config/DataConfig.txt");
  std::string text((std::istreambuf_iterator<char>(in)), {});
  EXPECT_EQ(text.find("{\"Coin\":0,\"RemoveAds\":false,\"CurrentLevel\":0,\"StartGame\":"), 0u);
  EXPECT_NE(text.find("\"TimeLoading\":4.0,"), std::string::npos);
  EXPECT_NE(text.find("\"Name\":\"Zo?\",\"URLAvatar\":0}"), std::string::npos);
}

TEST_F(SettingsTest, DamagedOrPartialFilesFallBackToDefaults) {
  Write("{\"VolumeMusic\":false,\"Name\":\"\",\"StartGame\":\"\"}");
  LoadDataConfig();
  EXPECT_FALSE(GameConfig::Data.VolumeMusic);
  EXPECT_TRUE(GameConfig::Data.VolumeSound);
  EXPECT_EQ(GameConfig::Data.Name, "PLAYER");
  EXPECT_FALSE(GameConfig::Data.StartGame.empty());
  Write("{\"VolumeMusic\":fal");
  LoadDataConfig();
  EXPECT_TRUE(GameConfig::Data.VolumeMusic);
}

TEST_F(SettingsTest, SavesReplaceTheFileWholeAndAFailedSaveSaysSo) {
  LoadDataConfig();
  GameConfig::Data.Coin = 7;
  ASSERT_TRUE(CustomFile::Save(GameConfig::Data, "Config", "DataConfig"));
  GameConfig::Data.Coin = 8;
  ASSERT_TRUE(CustomFile::Save(GameConfig::Data, "Config", "DataConfig"));
  // Written beside the file and renamed over it: nothing else is left in the folder.
  std::vector<std::string> files;
  for (auto& e : std::filesystem::directory_iterator(dir / "data/Config")) files.push_back(e.path().filename());
  EXPECT_EQ(files, std::vector<std::string>{"DataConfig.txt"});
  LoadDataConfig();
  EXPECT_EQ(GameConfig::Data.Coin, 8);

  // A place that cannot take the file: the save reports the failure and the game goes on.
  ExpectErrors();
  std::filesystem::create_directories(dir / "data/Blocked/DataConfig.txt/inside");
  EXPECT_FALSE(CustomFile::Save(GameConfig::Data, "Blocked", "DataConfig"));
  EXPECT_TRUE(std::filesystem::is_directory(dir / "data/Blocked/DataConfig.txt/inside"));
}

TEST_F(SettingsTest, AFolderThatCannotBeWrittenKeepsTheRecordInMemory) {
  Write("{\"Coin\":3}");
  Prefs::Open(dir.string(), false);
  LoadDataConfig();
  EXPECT_EQ(GameConfig::Data.Coin, 3);
  GameConfig::Data.Coin = 4;
  console().Clear();
  // The game saves on every focus loss; the folder's opener has warned once, so these stay quiet.
  EXPECT_FALSE(CustomFile::Save(GameConfig::Data, "Config", "DataConfig"));
  EXPECT_FALSE(CustomFile::Save(GameConfig::Data, "Config", "DataConfig"));
  EXPECT_TRUE(console().lines().empty());
  LoadDataConfig();
  EXPECT_EQ(GameConfig::Data.Coin, 3) << "the file is as it was";

  // No data folder at all: nothing is read or written beside wherever the game was started.
  Prefs::ResetInMemory();
  EXPECT_FALSE(CustomFile::Save(GameConfig::Data, "Config", "DataConfig"));
  EXPECT_FALSE(std::filesystem::exists("data/Config/DataConfig.txt"));
}

TEST(ModuleTest, TimeTextsAndDates) {
  EXPECT_EQ(Module::SecondCustomToTime(0), "00:00");
  EXPECT_EQ(Module::SecondCustomToTime(75), "01:15");
  EXPECT_EQ(Module::SecondCustomToTime(3600), "60:00");
  EXPECT_EQ(Module::EasyRandom(0, 1), 0);
  std::string a = Module::DateText(1'700'000'000), b = Module::DateText(1'700'000'090);
  EXPECT_EQ(Module::GetTimeTotalSecond(a, b), 90);
  EXPECT_EQ(Module::GetTimeTotalSecond(b, a), -90);
  EXPECT_TRUE(Module::CheckNewDay(""));
  EXPECT_TRUE(Module::CheckNewDay("29/12/2026 04:00"));  // another format reads as a new day
  EXPECT_TRUE(Module::CheckNewDay(Module::DateText(std::time(nullptr) - 86400)));
  EXPECT_FALSE(Module::CheckNewDay(Module::NowText()));
}

}  // namespace
}  // namespace oj
