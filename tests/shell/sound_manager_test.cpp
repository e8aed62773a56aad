// Sound and haptics: the switches, the loop source's rules and the vibration presets.
#include "game/shell/sound_manager.h"
#include "engine/audio/audio_system.h"
#include "game/shell/data_config.h"
#include "game/shell/module.h"
#include "game/shell/sound_name_define.h"
#include "platform/haptics.h"
#include "tests/support/engine_fixture.h"

namespace oj::test {
namespace {

class SoundManagerTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    GameConfig::Data = DataConfig{};
    GameObject* o = Make("sound");
    auto source = [&](const char* name) {
      auto* s = Make(name, &o->transform())->AddComponent<AudioSource>();
      s->playOnAwake = false;
      return s;
    };
    sound = o->AddComponent<SoundManager>();
    sound->sourceSound = source("effects");
    sound->sourceSoundLoop = source("loop");
    sound->sourceMusic = source("music");
    clip = AudioClip::FromFile(std::filesystem::path(OJ_SOUND_DIR) / "scrub.wav");
    other = AudioClip::FromFile(std::filesystem::path(OJ_SOUND_DIR) / "pour.wav");
    ASSERT_TRUE(clip && other);
    platform::Haptics::ClearJournal();
  }
  AudioSource& loop() { return *sound->sourceSoundLoop; }

  SoundManager* sound = nullptr;
  std::shared_ptr<AudioClip> clip, other;
};

TEST_F(SoundManagerTest, VibrationPresets) {
  using platform::HapticPreset;
  sound->PlayVibration(0.5f);
  sound->PlayVibration(0.4f);
  sound->PlayVibration(1);
  GameConfig::Data.VolumeVibration = false;
  sound->PlayVibration(0.5f);
  EXPECT_EQ(
      platform::Haptics::Journal(),
      (std::vector<HapticPreset>{HapticPreset::MediumImpact, HapticPreset::LightImpact, HapticPreset::LightImpact}));
}

TEST_F(SoundManagerTest, TheLoopSourceKeepsAnAudibleSoundAndMutesRatherThanStops) {
  sound->OnLoopAudio(clip, true);
  engine().Step();
  EXPECT_TRUE(loop().isPlaying());
  EXPECT_EQ(loop().clip, clip);

  sound->OnLoopAudio(other, false);  // a held one-shot never cuts an audible loop
  EXPECT_EQ(loop().clip, clip);
  sound->OnLoopAudio(other, true);  // a loop always replaces it
  EXPECT_EQ(loop().clip, other);

  sound->OffLoopAudio();
  EXPECT_TRUE(loop().mute);
  sound->OnLoopAudio(clip, false);  // silent now, so the one-shot plays
  EXPECT_EQ(loop().clip, clip);
  EXPECT_FALSE(loop().mute);

  GameConfig::Data.VolumeSound = false;
  sound->OnLoopAudio(nullptr, true);  // an empty clip mutes even with sound off
  EXPECT_TRUE(loop().mute);
}

TEST_F(SoundManagerTest, SwitchingSoundOffSilencesTheLoopThatIsPlaying) {
  sound->OnLoopAudio(clip, true);
  engine().Step();
  GameConfig::Data.VolumeSound = false;
  Module::Action_EventSoundAction();
  EXPECT_TRUE(loop().mute);

  GameConfig::Data.VolumeSound = true;
  sound->OnLoopAudio(clip, true);
  GameConfig::Data.VolumeSound = false;
  sound->OffLoopAudio();  // with sound off it still mutes
  EXPECT_TRUE(loop().mute);
}

TEST_F(SoundManagerTest, MusicVolumeAndSoundNames) {
  sound->OnMusic(false);
  EXPECT_EQ(sound->sourceMusic->volume, 0);
  sound->OnMusic(true);
  EXPECT_EQ(sound->sourceMusic->volume, 1);
  for (int i = 0; i < 20; ++i) {
    std::string name = SoundNameDefine::GetSoundName(SoundNameDefine::PUT_POP, 1, 3);
    ASSERT_EQ(name.substr(0, name.size() - 1), "event:/common/Put Pop ");
    EXPECT_TRUE(name.back() >= '1' && name.back() <= '3') << name;
  }
}

TEST_F(SoundManagerTest, ClipSoundsNeedTheHudButNumberedOnesDoNot) {
  sound->sourceClipSounds = {clip};
  sound->clipPickObjects = {clip};
  sound->PickObject();  // no HUD on screen
  sound->PlayFx(clip);
  engine().Step();
  EXPECT_FALSE(sound->sourceSound->isPlaying());
  sound->PlayFx(7);  // no such entry: nothing
  sound->PlayFx(0);
  engine().Step();
  EXPECT_TRUE(sound->sourceSound->isPlaying());
}

// A level's own sources (a scratching loop, an ambience) follow the sound switch without testing
// it: silent while it is off, those already playing included, heard again once it is back on.
// The manager's own sources are not the level's: music keeps its own switch.
TEST_F(SoundManagerTest, TheSoundSwitchSilencesEveryLevelSource) {
  auto* ambience = Make("level-ambience")->AddComponent<AudioSource>();
  ambience->playOnAwake = false;
  ambience->loop = true;
  ambience->clip = clip;
  sound->sourceMusic->clip = other;
  sound->sourceMusic->loop = true;
  engine().Step();
  AudioSystem& audio = engine().system<AudioSystem>();

  ambience->Play();
  sound->sourceMusic->Play();
  engine().Step();
  EXPECT_EQ(audio.Level(*ambience), 1);

  GameConfig::Data.VolumeSound = false;  // the settings popup's switch, mid-level
  engine().Step();
  EXPECT_TRUE(ambience->isPlaying()) << "it keeps its place, silently";
  EXPECT_EQ(audio.Level(*ambience), 0);
  EXPECT_EQ(audio.Level(*sound->sourceMusic), 1) << "music follows the music switch only";

  auto* started = Make("level-tap")->AddComponent<AudioSource>();  // a level plays a new sound
  started->playOnAwake = false;
  started->clip = other;
  started->Play();
  engine().Step();
  EXPECT_EQ(audio.Level(*started), 0);

  GameConfig::Data.VolumeSound = true;
  engine().Step();
  EXPECT_EQ(audio.Level(*ambience), 1);
  ambience->mute = true;  // a level's own mute still holds
  EXPECT_EQ(audio.Level(*ambience), 0);
}

}  // namespace
}  // namespace oj::test
