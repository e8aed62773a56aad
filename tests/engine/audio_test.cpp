#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "tests/support/engine_fixture.h"

namespace oj {
namespace {

namespace fs = std::filesystem;

// Bytes of a little-endian WAV file made of the given chunks.
struct WavWriter {
  std::string bytes;
  void U16(int v) {
    bytes += static_cast<char>(v & 0xFF);
    bytes += static_cast<char>((v >> 8) & 0xFF);
  }
  void U32(std::uint32_t v) {
    for (int i = 0; i < 4; ++i) bytes += static_cast<char>((v >> (8 * i)) & 0xFF);
  }
  void Chunk(const char* id, const std::string& body, std::uint32_t declared = 0) {
    bytes += id;
    U32(declared ? declared : static_cast<std::uint32_t>(body.size()));
    bytes += body;
    if (body.size() % 2) bytes += '\0';
  }
  static std::string Format(int tag, int channels, int rate, int bits, bool extensible = false) {
    WavWriter f;
    f.U16(extensible ? 0xFFFE : tag);
    f.U16(channels);
    f.U32(static_cast<std::uint32_t>(rate));
    f.U32(static_cast<std::uint32_t>(rate * channels * bits / 8));
    f.U16(channels * bits / 8);
    f.U16(bits);
    if (extensible) {
      f.U16(22);
      f.U16(bits);
      f.U32(0);
      f.U16(tag);
      f.bytes += std::string(14, '\0');
    }
    return f.bytes;
  }
  void Save(const fs::path& p, const std::string& body) {
    std::ofstream out(p, std::ios::binary);
    out << "RIFF";
    std::string size(4, '\0');
    auto n = static_cast<std::uint32_t>(4 + body.size());
    for (int i = 0; i < 4; ++i) size[static_cast<size_t>(i)] = static_cast<char>((n >> (8 * i)) & 0xFF);
    out << size << "WAVE" << body;
  }
};

// Engines in these tests have no audio device unless a test asks for the dummy one.
class AudioTest : public test::EngineTest {
 protected:
  void SetUp() override {
    setenv("SDL_AUDIODRIVER", device_ ? "dummy" : "no-such-driver", 1);
    EngineTest::SetUp();
    Resources::SetRoot(fs::path(OJ_SOURCE_DIR));
    AudioClip::SetBuiltFolder(OJ_SOUND_DIR);
    folder_ = fs::temp_directory_path() / ("oj_audio_" + std::to_string(::getpid()));
    fs::create_directories(folder_);
  }
  void TearDown() override {
    EngineTest::TearDown();
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    fs::remove_all(folder_);
  }

  // A mono 16-bit clip of silence that lasts `seconds`.
  std::shared_ptr<AudioClip> Clip(const std::string& name, double seconds) {
    const auto frames = static_cast<size_t>(std::lround(seconds * 44100));
    WavWriter w;
    w.Chunk("fmt ", WavWriter::Format(1, 1, 44100, 16));
    w.Chunk("data", std::string(frames * 2, '\0'));
    w.Save(folder_ / (name + ".wav"), w.bytes);
    return AudioClip::FromFile(folder_ / (name + ".wav"));
  }

  AudioSource* Source(const std::string& name, std::shared_ptr<AudioClip> clip) {
    auto* s = Make(name)->AddComponent<AudioSource>();
    s->playOnAwake = false;
    s->clip = std::move(clip);
    return s;
  }

  // Frames until the source stops, up to a limit.
  int FramesUntilSilent(AudioSource& s, int limit = 10000) {
    for (int i = 1; i <= limit; ++i) {
      Steps(1);
      if (!s.isPlaying()) return i;
    }
    return -1;
  }

  bool device_ = false;
  fs::path folder_;
};

// Starts a source from its own update.
class Starter : public Behaviour {
  DESCRIBE(Starter, Behaviour)
  AudioSource* target = nullptr;
  void Update() override {
    if (target) target->Play();
    target = nullptr;
  }
};

class AudioDeviceTest : public AudioTest {
 protected:
  AudioDeviceTest() { device_ = true; }
};

TEST_F(AudioTest, WavHeadersGiveLengthWithoutDevice) {
  EXPECT_FALSE(engine().system<AudioSystem>().hasDevice());

  struct Case {
    const char* name;
    std::string body;
    double seconds;  // negative: not a playable WAV
  };
  std::vector<Case> cases;
  {
    WavWriter w;  // stereo with a LIST chunk of odd size before the samples
    w.Chunk("fmt ", WavWriter::Format(1, 2, 22050, 16));
    w.Chunk("LIST", "abc");
    w.Chunk("data", std::string(22050 * 4, '\0'));
    cases.push_back({"stereo_list", w.bytes, 1.0});
  }
  {
    WavWriter w;  // extensible header over 32-bit float samples
    w.Chunk("fmt ", WavWriter::Format(3, 1, 48000, 32, true));
    w.Chunk("data", std::string(12000 * 4, '\0'));
    cases.push_back({"extensible_float", w.bytes, 0.25});
  }
  {
    WavWriter w;  // a data size left open by a writer that streamed the file
    w.Chunk("fmt ", WavWriter::Format(1, 1, 8000, 16));
    w.Chunk("data", std::string(4000 * 2, '\0'), 0xFFFFFFFF);
    cases.push_back({"open_size", w.bytes, 0.5});
  }
  {
    WavWriter w;  // compressed formats are not played
    w.Chunk("fmt ", WavWriter::Format(2, 1, 8000, 4));
    w.Chunk("data", std::string(100, '\0'));
    cases.push_back({"adpcm", w.bytes, -1});
  }
  {
    WavWriter w;  // samples before any format
    w.Chunk("data", std::string(100, '\0'));
    cases.push_back({"no_format", w.bytes, -1});
  }
  {
    WavWriter w;  // a format chunk cut short by the end of the file
    w.bytes = "fmt ";
    w.U32(16);
    w.bytes += "\x01\x00";
    cases.push_back({"cut_format", w.bytes, -1});
  }
  for (auto& c : cases) {
    WavWriter w;
    w.Save(folder_ / (std::string(c.name) + ".wav"), c.body);
    auto clip = AudioClip::FromFile(folder_ / (std::string(c.name) + ".wav"));
    if (c.seconds < 0) {
      EXPECT_EQ(clip, nullptr) << c.name;
    } else {
      ASSERT_NE(clip, nullptr) << c.name;
      EXPECT_NEAR(clip->length(), c.seconds, 1e-6) << c.name;
    }
  }
  std::ofstream(folder_ / "text.wav") << "not a sound";
  EXPECT_EQ(AudioClip::FromFile(folder_ / "text.wav"), nullptr);

  // The built sounds load by name through the resources.
  auto scrub = Resources::Load<AudioClip>("scrub");
  ASSERT_NE(scrub, nullptr);
  EXPECT_NEAR(scrub->length(), 2.0, 1e-3);  // the recipe's loop length
  EXPECT_EQ(Resources::Load<AudioClip>("no-such-sound"), nullptr);
}

TEST_F(AudioTest, SilentSourcesFollowTheGameClock) {
  auto clip = Clip("half", 0.5);  // 30 frames
  AudioSource* s = Source("s", clip);
  EXPECT_FALSE(s->isPlaying());
  s->Play();
  EXPECT_TRUE(s->isPlaying());
  EXPECT_EQ(FramesUntilSilent(*s), 31);  // it starts at the end of the frame it was asked in

  s->pitch = 2;
  s->Play();
  EXPECT_EQ(FramesUntilSilent(*s), 16);
  s->pitch = 1;

  // Paused time stands still, and a stopped game clock holds it too.
  s->Play();
  Steps(10);
  s->Pause();
  EXPECT_FALSE(s->isPlaying());
  Steps(100);
  s->UnPause();
  engine().SetTimeScale(0);
  Steps(100);
  engine().SetTimeScale(1);
  EXPECT_EQ(FramesUntilSilent(*s), 21);

  // A loop wraps round; disabling the source stops it.
  s->loop = true;
  s->Play();
  Steps(45);
  EXPECT_TRUE(s->isPlaying());
  EXPECT_NEAR(s->time(), 44.0f / 60.0f - 0.5f, 1e-4);
  s->SetEnabled(false);
  EXPECT_FALSE(s->isPlaying());
  s->Play();  // a disabled source does not play
  EXPECT_FALSE(s->isPlaying());
  s->SetEnabled(true);
  s->loop = false;

  // One-shots overlap the clip and each other; Stop cuts them all.
  s->PlayOneShot(Clip("short", 0.1));
  s->PlayOneShot(Clip("long", 1.0));
  EXPECT_TRUE(s->isPlaying());
  Steps(20);
  EXPECT_TRUE(s->isPlaying());
  s->Stop();
  EXPECT_FALSE(s->isPlaying());

  // playOnAwake starts the clip when the source is enabled.
  auto* o = Make("auto");
  o->SetActive(false);
  auto* a = o->AddComponent<AudioSource>();
  a->clip = clip;
  EXPECT_FALSE(a->isPlaying());
  o->SetActive(true);
  EXPECT_TRUE(a->isPlaying());
}

TEST_F(AudioDeviceTest, MuteIsSeparateFromVolume) {
  auto& audio = engine().system<AudioSystem>();
  ASSERT_TRUE(audio.hasDevice());
  AudioSource* s = Source("s", Clip("one", 1.0));
  s->volume = 0.8f;
  s->Play();
  Steps(1);
  const int full = audio.ChannelVolume(*s);
  EXPECT_EQ(full, static_cast<int>(std::lround(0.8 * AudioSystem::kHeadroom * 128)));

  s->mute = true;
  Steps(10);
  EXPECT_EQ(audio.ChannelVolume(*s), 0);
  EXPECT_TRUE(s->isPlaying());  // a muted source keeps running
  EXPECT_NEAR(s->time(), 10.0f / 60.0f, 1e-4);
  EXPECT_FLOAT_EQ(s->volume, 0.8f);
  s->mute = false;
  Steps(1);
  EXPECT_EQ(audio.ChannelVolume(*s), full);

  s->volume = 0;  // silent by volume, not muted
  Steps(1);
  EXPECT_EQ(audio.ChannelVolume(*s), 0);
  EXPECT_FALSE(s->mute);
}

TEST_F(AudioDeviceTest, SourcesStartedInOneFrameStartTogether) {
  auto clip = Clip("beat", 0.25);
  std::vector<AudioSource*> sources;
  for (const char* n : {"a", "b", "c"}) sources.push_back(Source(n, clip));
  auto* starter = Make("starter")->AddComponent<Starter>();
  Steps(1);

  // Asked from a script's update, from a delayed call and from outside the frame before it: all
  // start at the same frame's end.
  starter->target = sources[0];
  starter->After(0, [&] { sources[1]->Play(); });
  sources[2]->Play();
  Steps(1);
  EXPECT_NEAR(sources[0]->time(), 0.0f, 1e-6);
  for (int f = 0; f < 14; ++f) {  // 0.25 s is 15 frames
    Steps(1);
    for (auto* s : sources) {
      ASSERT_TRUE(s->isPlaying());
      EXPECT_NEAR(s->time(), sources[0]->time(), 1e-6);
    }
  }
  for (auto* s : sources) EXPECT_GE(engine().system<AudioSystem>().ChannelVolume(*s), 0);
  Steps(1);
  for (auto* s : sources) EXPECT_FALSE(s->isPlaying());
}

// A decoded sound is kept while it plays and a while after its last start, then let go; a
// looping one that still plays is never let go, and a sound let go plays again when asked.
TEST_F(AudioDeviceTest, SoundsThatNothingPlaysAreLetGo) {
  auto& audio = engine().system<AudioSystem>();
  ASSERT_TRUE(audio.hasDevice());
  AudioSource* once = Source("once", Clip("tap", 0.1));
  AudioSource* music = Source("music", Clip("tune", 0.5));
  music->loop = true;
  once->Play();
  music->Play();
  Steps(1);
  EXPECT_EQ(audio.decodedSounds(), 2u);
  Steps(60 * 12);  // past the keeping time: the tap ended long ago, the tune still loops
  EXPECT_TRUE(music->isPlaying());
  EXPECT_EQ(audio.decodedSounds(), 1u);
  once->Play();
  Steps(1);
  EXPECT_EQ(audio.decodedSounds(), 2u);
  EXPECT_GE(audio.ChannelVolume(*once), 0) << "the tap plays again";
}

// The built sounds: all there, none clipping, none silent, loops joining smoothly.
TEST(SoundBuild, EveryRecipeBuildsASoftFileBelowFullScale) {
  int recipes = 0;
  for (auto& e : fs::directory_iterator(fs::path(OJ_SOURCE_DIR) / "assets/sound")) {
    const auto ext = e.path().extension();
    if (ext != ".sox" && ext != ".abc") continue;
    ++recipes;
    const fs::path built = fs::path(OJ_SOUND_DIR) / (e.path().stem().string() + ".wav");
    auto info = ReadWavInfo(built);
    ASSERT_TRUE(info) << built;
    ASSERT_EQ(info->bitsPerSample, 16) << built;
    EXPECT_EQ(info->frequency, AudioSystem::kSampleRate) << built;

    std::ifstream in(built, std::ios::binary);
    in.seekg(info->dataOffset);
    std::vector<std::int16_t> samples(static_cast<size_t>(info->frames * info->channels));
    in.read(reinterpret_cast<char*>(samples.data()), static_cast<std::streamsize>(samples.size() * 2));
    ASSERT_TRUE(in) << built;
    int peak = 0;
    for (auto v : samples) peak = std::max(peak, std::abs(static_cast<int>(v)));
    const double peakDb = 20 * std::log10(peak / 32768.0);
    EXPECT_LT(peakDb, -2.5) << built << " peaks at " << peakDb << " dBFS";
    EXPECT_GT(peakDb, -24) << built << " is nearly silent";

    std::ifstream recipe(e.path());
    const std::string text((std::istreambuf_iterator<char>(recipe)), std::istreambuf_iterator<char>());
    const bool loops = text.find("\nloop ") != std::string::npos || text.find("% loop:") != std::string::npos;
    if (!loops) continue;
    // The step across the join is no bigger than the steps inside the loop.
    const auto ch = static_cast<size_t>(info->channels);
    for (size_t c = 0; c < ch; ++c) {
      int inside = 0;
      for (size_t i = c + ch; i < samples.size(); i += ch)
        inside = std::max(inside, std::abs(samples[i] - samples[i - ch]));
      const int join = std::abs(samples[c] - samples[samples.size() - ch + c]);
      EXPECT_LE(join, inside / 2) << built << " channel " << c;
    }
  }
  EXPECT_GE(recipes, 15);
}

}  // namespace
}  // namespace oj
