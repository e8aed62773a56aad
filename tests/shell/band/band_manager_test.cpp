// The mix-music band: the stored line-up, the slots and the eight tracks' volumes and mute.
#include "game/shell/band/band_manager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>

#include "engine/audio/audio_system.h"
#include "engine/core/log.h"
#include "engine/core/prefs.h"
#include "game/shell/data_config.h"
#include "game/shell/module.h"
#include "tests/shell/fresh_settings_fixture.h"

namespace oj::test {
namespace {

class BandManagerTest : public FreshSettingsTest {
 protected:
  // A manager with its eight sources, started.
  BandManager& Band() {
    GameObject* o = Make("band");
    band = o->AddComponent<BandManager>();
    auto clip = AudioClip::FromFile(std::filesystem::path(OJ_SOUND_DIR) / "band-drum.wav");
    for (int i = 0; i < kInstrumentCount; ++i) {
      auto* s = Make("track" + std::to_string(i), &o->transform())->AddComponent<AudioSource>();
      s->playOnAwake = false;
      s->loop = true;
      s->clip = clip;
      band->sourceBands.push_back(s);
    }
    Steps(1);
    return *band;
  }
  AudioSource& Track(TypeBand b) { return *band->sourceBands[static_cast<size_t>(b)]; }
  std::vector<float> Volumes() {
    std::vector<float> v;
    for (auto& s : band->sourceBands) v.push_back(s->volume);
    return v;
  }

  BandManager* band = nullptr;
};

TEST_F(BandManagerTest, StoredLineUpsReadAsSevenSlotsAndDamagedOnesAsEmpty) {
  using enum TypeBand;
  struct Case {
    const char* stored;  // nullptr: nothing stored (the first run)
    std::array<TypeBand, 7> slots;
    bool warns;
  };
  const Case cases[] = {
      {nullptr, {None, None, None, None, None, None, None}, false},
      {"8883888", {None, None, None, Guitar, None, None, None}, false},
      {"0123456", {Mic_1, Mic_2, Drum, Guitar, Bass, Cymbals, Cello}, false},
      {"7777777", {Clap, Clap, Clap, Clap, Clap, Clap, Clap}, false},
      {"", {None, None, None, None, None, None, None}, true},
      {"88838", {None, None, None, None, None, None, None}, true},
      {"88838888", {None, None, None, None, None, None, None}, true},
      // Seven characters, some naming no instrument: those slots are empty, the rest stay.
      {"9283:88", {None, Drum, None, Guitar, None, None, None}, true},
      {"2/A\x7f 43", {Drum, None, None, None, None, Bass, Guitar}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored ? c.stored : "(none)");
    Prefs::ResetInMemory();
    if (c.stored) Prefs::SetString("BandSave", c.stored);
    ConsoleCapture log;
    GameObject* o = Make("band");
    auto* b = o->AddComponent<BandManager>();
    Steps(1);
    EXPECT_EQ(b->Bands(), c.slots);
    bool warned = false;
    for (auto& l : log.lines()) warned = warned || l.level == LogLevel::Warning;
    EXPECT_EQ(warned, c.warns);
    for (int i = 0; i < 7; ++i) EXPECT_EQ(b->GetBandByIndex(i), c.slots[static_cast<size_t>(i)]);
    EXPECT_EQ(b->GetBandByIndex(7), None);
    EXPECT_EQ(b->GetBandByIndex(-1), None);
    // A damaged record is not written back until the next save, which writes a sound one.
    if (c.stored) {
      EXPECT_EQ(Prefs::GetString("BandSave"), c.stored);
    }
    b->SaveBand();
    EXPECT_EQ(Prefs::GetString("BandSave"), BandManager::BandText(c.slots));
    engine().Destroy(o);
    Steps(1);
  }
}

TEST_F(BandManagerTest, SavingBeforeTheLineUpIsReadKeepsTheStoredOne) {
  Prefs::SetString("BandSave", "8883888");
  auto* b = Make("band")->AddComponent<BandManager>();
  b->SaveBand();  // woken, not yet started
  EXPECT_EQ(Prefs::GetString("BandSave"), "8883888");
  Steps(1);
  b->PlayBand(TypeBand::Drum, 0);
  b->SaveBand();
  EXPECT_EQ(Prefs::GetString("BandSave"), "2883888");
}

TEST_F(BandManagerTest, SlotsDecideWhichTracksAreHeardAndAllRunInStep) {
  using enum TypeBand;
  Prefs::SetString("BandSave", "8838888");
  BandManager& b = Band();
  b.Play();
  Steps(1);
  for (auto& s : b.sourceBands) EXPECT_TRUE(s->isPlaying());
  EXPECT_EQ(Volumes(), (std::vector<float>{0, 0, 0, 1, 0, 0, 0, 0})) << "only the guitar of slot 2";

  // Drum onto the guitarist: the guitar falls silent and the drum comes in on the same clock.
  Steps(30);
  b.StopBand(Guitar, 2);
  b.PlayBand(Drum, 2);
  EXPECT_EQ(Volumes(), (std::vector<float>{0, 0, 1, 0, 0, 0, 0, 0}));
  EXPECT_EQ(b.GetBandByIndex(2), Drum);
  EXPECT_TRUE(b.CheckBandUsing(Drum));
  EXPECT_FALSE(b.CheckBandUsing(Guitar));
  Steps(1);
  for (auto& s : b.sourceBands) EXPECT_NEAR(s->time(), Track(Mic_1).time(), 1e-6);

  // A second instrument in a second slot; a mute of one leaves the slots alone.
  b.PlayBand(Cello, 5);
  b.PlayBandLocal(Drum, false);
  EXPECT_EQ(Volumes(), (std::vector<float>{0, 0, 0, 0, 0, 0, 1, 0}));
  EXPECT_EQ(BandManager::BandText(b.Bands()), "8828868");

  // Play restarts every track from its start with exactly the slots heard, clearing the mute.
  b.Play();
  Steps(1);
  EXPECT_EQ(Volumes(), (std::vector<float>{0, 0, 1, 0, 0, 0, 1, 0}));
  for (auto& s : b.sourceBands) EXPECT_NEAR(s->time(), 0, 1e-6);

  // Calls for no instrument or no slot change nothing and touch no track.
  b.PlayBand(None, 4);
  b.StopBand(None, 9);
  b.PlayBand(Clap, -1);
  b.PlayBandLocal(None, true);
  EXPECT_EQ(BandManager::BandText(b.Bands()), "8828868");
  EXPECT_EQ(Volumes(), (std::vector<float>{0, 0, 1, 0, 0, 0, 1, 1}));

  b.Stop();
  Steps(1);
  for (auto& s : b.sourceBands) EXPECT_FALSE(s->isPlaying());
}

TEST_F(BandManagerTest, TheMusicSwitchMutesEveryTrackWithoutTouchingVolumesOrTime) {
  Prefs::SetString("BandSave", "0888888");
  BandManager& b = Band();
  b.Play();
  Steps(20);
  GameConfig::Data.VolumeMusic = false;
  Module::Action_EventMusicAction();
  for (auto& s : b.sourceBands) EXPECT_TRUE(s->mute);
  EXPECT_EQ(Track(TypeBand::Mic_1).volume, 1);
  const float t = Track(TypeBand::Mic_1).time();
  GameConfig::Data.VolumeMusic = true;
  Module::Action_EventMusicAction();
  Steps(1);
  for (auto& s : b.sourceBands) {
    EXPECT_FALSE(s->mute);
    EXPECT_TRUE(s->isPlaying());
  }
  EXPECT_GT(Track(TypeBand::Mic_1).time(), t) << "not restarted";
}

// The eight built tracks: one length to the sample, so they loop in step, and all of them at once
// through the mixer's headroom stay below full scale.
TEST(BandTracks, AllEightTogetherLoopInStepWithoutClipping) {
  const char* names[] = {"band-mic1", "band-mic2",    "band-drum",  "band-guitar",
                         "band-bass", "band-cymbals", "band-cello", "band-clap"};
  std::vector<double> mix;
  std::int64_t frames = -1;
  for (const char* n : names) {
    SCOPED_TRACE(n);
    const auto file = std::filesystem::path(OJ_SOUND_DIR) / (std::string(n) + ".wav");
    auto info = ReadWavInfo(file);
    ASSERT_TRUE(info);
    ASSERT_EQ(info->bitsPerSample, 16);
    if (frames < 0) frames = info->frames;
    EXPECT_EQ(info->frames, frames) << "a track of another length drifts out of step";
    std::ifstream in(file, std::ios::binary);
    in.seekg(info->dataOffset);
    std::vector<std::int16_t> samples(static_cast<size_t>(info->frames * info->channels));
    in.read(reinterpret_cast<char*>(samples.data()), static_cast<std::streamsize>(samples.size() * 2));
    ASSERT_TRUE(in);
    mix.resize(std::max(mix.size(), samples.size()));
    for (size_t i = 0; i < samples.size(); ++i) mix[i] += samples[i] * AudioSystem::kHeadroom;
  }
  double peak = 0;
  for (double v : mix) peak = std::max(peak, std::abs(v));
  EXPECT_LT(20 * std::log10(peak / 32768.0), -1.0) << "the whole band clips";
}

}  // namespace
}  // namespace oj::test
