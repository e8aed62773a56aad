#include <sys/stat.h>

#include <algorithm>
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
  // Written beside the file and renamed over it: nothing but the file and its last good copy is
  // left in the folder.
  std::vector<std::string> files;
  for (auto& e : std::filesystem::directory_iterator(dir / "data/Config")) files.push_back(e.path().filename());
  std::sort(files.begin(), files.end());
  EXPECT_EQ(files, (std::vector<std::string>{"DataConfig.txt", "DataConfig.txt.last-good"}));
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

TEST_F(SettingsTest, DamageIsSetAsideAndWhatItCannotGiveComesFromTheLastGoodCopy) {
  LoadDataConfig();
  GameConfig::Data.Coin = 40;
  GameConfig::Data.VolumeMusic = false;
  GameConfig::Data.TimeLoading = 2.5f;
  ASSERT_TRUE(CustomFile::Save(GameConfig::Data, "Config", "DataConfig"));
  const auto config = dir / "data/Config";
  // Values that parse but fit no field: each is taken from the last good copy, the rest kept.
  struct Case {
    const char* text;
    int coin;
    bool music;
    float loading;
  };
  const Case cases[] = {
      {R"({"Coin": 1e39, "VolumeMusic": true, "TimeLoading": 3})", 40, true, 3},
      {R"({"Coin": 4294967296, "VolumeMusic": "no", "TimeLoading": 1e39})", 40, false, 2.5f},
      {R"({"Coin": 7, "CurrentLevel": -3, "TimeLoading": -1e300})", 7, true, 2.5f},
      {R"({"Coin": "lots", "VolumeMusic": 0})", 40, false, 4},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Write(c.text);
    console().Clear();
    EXPECT_TRUE(LoadDataConfig()) << "a repaired record is written back";
    EXPECT_EQ(GameConfig::Data.Coin, c.coin);
    EXPECT_EQ(GameConfig::Data.VolumeMusic, c.music);
    EXPECT_FLOAT_EQ(GameConfig::Data.TimeLoading, c.loading);
    EXPECT_EQ(GameConfig::Data.CurrentLevel, 0);
    EXPECT_TRUE(console().Contains("out of range")) << "said, not passed without a word";
    std::string aside = "DataConfig.txt.damaged" + (++n == 1 ? std::string() : "-" + std::to_string(n));
    EXPECT_TRUE(std::filesystem::exists(config / aside)) << aside;
  }
  // A file that does not parse, or is not a file at all: the last good copy, whole.
  Write("{\"Coin\": ");
  LoadDataConfig();
  EXPECT_EQ(GameConfig::Data.Coin, 40);
  EXPECT_FALSE(GameConfig::Data.VolumeMusic);
  std::filesystem::remove(config / "DataConfig.txt");
  ASSERT_EQ(::mkfifo((config / "DataConfig.txt").c_str(), 0644), 0);
  LoadDataConfig();
  EXPECT_EQ(GameConfig::Data.Coin, 40);
  EXPECT_FALSE(std::filesystem::exists(config / "DataConfig.txt")) << "the pipe is set aside";
  // Both damaged: both kept aside, the defaults, and never a save over the damage.
  Write("{\"Coin\": ");
  std::ofstream(config / "DataConfig.txt.last-good") << "[]";
  LoadDataConfig();
  EXPECT_EQ(GameConfig::Data.Coin, 0);
  EXPECT_TRUE(std::filesystem::exists(config / "DataConfig.txt.last-good.damaged"));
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
