#pragma once
// The mix-music toy's band: which instrument each of the seven performers plays, and the eight
// instrument tracks. The tracks always start together and run in step; an instrument is heard
// or not by its source's volume (1 or 0), so one that joins comes in on the beat. The music
// switch mutes them all, apart from their volumes.
//
// The line-up is kept in the preference "BandSave": seven digits, one per slot in slot order,
// each the slot's TypeBand value (8 for an empty slot). A stored text that is not seven
// characters long gives the empty band; a character that names no instrument empties its slot.
#include <array>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "game/shell/band/type_band.h"
#include "game/shell/singleton.h"

namespace oj {

class BandManager : public Singleton<BandManager> {
 public:
  DESCRIBE(BandManager, Behaviour, Optional(sourceBands), Calls(Play, Stop, SaveBand, OnEventMusic))

  static constexpr int kSlots = 7;
  static constexpr const char* kSaveKey = "BandSave";
  static constexpr const char* kEmptySave = "8888888";

  TypeBand GetBandByIndex(int index) const;
  // Every track from its start at volume 0, then the slots' instruments at volume 1.
  void Play();
  void Stop();
  // Slot `index` takes `band`, which becomes audible.
  void PlayBand(TypeBand band, int index);
  // `band` falls silent and slot `index` is emptied.
  void StopBand(TypeBand band, int index);
  // `band` audible or silent; the slots stay as they are.
  void PlayBandLocal(TypeBand band, bool on);
  void SaveBand();
  bool CheckBandUsing(TypeBand band) const;
  // Mutes every track when the music setting is off, unmutes them when it is on.
  void OnEventMusic();

  // The line-up a stored text stands for, and the text of a line-up.
  static std::array<TypeBand, kSlots> ParseBand(const std::string& text);
  static std::string BandText(const std::array<TypeBand, kSlots>& bands);

  const std::array<TypeBand, kSlots>& Bands() const { return bands; }

  // One source per instrument, in TypeBand order (Mic_1 to Clap), all of one length and tempo.
  std::vector<Ref<AudioSource>> sourceBands;

 protected:
  void Start() override;

 private:
  AudioSource* Source(TypeBand band) const;
  void SetVolume(TypeBand band, float volume);

  std::array<TypeBand, kSlots> bands = EmptyBand();
  // The stored line-up has been read: saving before then would overwrite it with the empty band.
  bool loaded_ = false;

  static std::array<TypeBand, kSlots> EmptyBand();
};

}  // namespace oj
