/*
 * Holds the line-up in memory between Start, which reads it from the preferences, and SaveBand,
 * which writes it back. PlayBand and StopBand change both a slot and its track's volume, while
 * PlayBandLocal changes the volume alone, so a mute or solo lasts only until the next Play. Volume
 * changes go through Source, which gives null for None, so callers can pass an empty slot's value
 * without checking it first.
 */
#include "game/shell/band/band_manager.h"

#include "engine/core/log.h"
#include "engine/core/prefs.h"
#include "game/shell/data_config.h"
#include "game/shell/module.h"

namespace oj {

float PerformanceSeconds(TypeBand band) {
  switch (band) {
    case TypeBand::Mic_1:
    case TypeBand::Clap:
      return 3.5f;
    case TypeBand::Mic_2:
      return 6.0f;
    case TypeBand::Cymbals:
      return 3.0f;
    // Zero makes TaskLazlo loop one animation and skip its countdown; None lands here too.
    default:
      return 0.0f;
  }
}

std::array<TypeBand, BandManager::kSlots> BandManager::EmptyBand() {
  std::array<TypeBand, kSlots> out;
  out.fill(TypeBand::None);
  return out;
}

std::array<TypeBand, BandManager::kSlots> BandManager::ParseBand(const std::string& text) {
  if (text.size() != static_cast<size_t>(kSlots)) {
    LogWarning("BandSave \"" + text + "\" is not " + std::to_string(kSlots) + " digits: the band starts empty");
    return EmptyBand();
  }
  auto out = EmptyBand();
  for (int i = 0; i < kSlots; ++i) {
    // '3' gives 3, Guitar. '8' gives None and passes the check below, so an empty slot is read
    // without a warning, while '9' gives 9 and '/' gives -1, and both are refused.
    int v = text[static_cast<size_t>(i)] - '0';
    // A digit past the instruments would pick a track that does not exist: the slot is empty.
    if (v < 0 || v > static_cast<int>(TypeBand::None)) {
      LogWarning("BandSave slot " + std::to_string(i) + " holds '" + text.substr(static_cast<size_t>(i), 1) +
                 "', no instrument: the slot starts empty");
      continue;
    }
    out[static_cast<size_t>(i)] = static_cast<TypeBand>(v);
  }
  return out;
}

// Each value from 0 to 8 is one character, which keeps the text at the length ParseBand accepts:
// Drum in slot 0 and nothing elsewhere gives "2888888". An instrument with a value of 10 or more
// would break that.
std::string BandManager::BandText(const std::array<TypeBand, kSlots>& bands) {
  std::string out;
  for (TypeBand b : bands) out += std::to_string(static_cast<int>(b));
  return out;
}

void BandManager::Start() {
  bands = ParseBand(Prefs::GetString(kSaveKey, kEmptySave));
  loaded_ = true;
  Module::Event_MusicAction().Connect(this, &BandManager::OnEventMusic);
}

TypeBand BandManager::GetBandByIndex(int index) const {
  if (index < 0 || index >= kSlots) return TypeBand::None;
  return bands[static_cast<size_t>(index)];
}

AudioSource* BandManager::Source(TypeBand band) const {
  if (!IsInstrument(band)) return nullptr;
  auto i = static_cast<size_t>(band);
  return i < sourceBands.size() ? sourceBands[i].get() : nullptr;
}

void BandManager::SetVolume(TypeBand band, float volume) {
  if (AudioSource* s = Source(band)) s->volume = volume;
}

void BandManager::Play() {
  for (auto& s : sourceBands)
    if (s) {
      s->volume = 0;
      s->Play();
    }
  // With the line-up "2888888" only the Drum track is raised; the six None slots have no effect.
  for (TypeBand b : bands) SetVolume(b, 1);
}

void BandManager::Stop() {
  for (auto& s : sourceBands)
    if (s) s->Stop();
}

// Only the slot write depends on a valid index; the volume changes regardless. The slot's former
// instrument is not silenced here, so TaskLazlo::SetBand calls StopBand first.
void BandManager::PlayBand(TypeBand band, int index) {
  SetVolume(band, 1);
  if (index >= 0 && index < kSlots) bands[static_cast<size_t>(index)] = band;
}

void BandManager::StopBand(TypeBand band, int index) {
  SetVolume(band, 0);
  if (index >= 0 && index < kSlots) bands[static_cast<size_t>(index)] = TypeBand::None;
}

void BandManager::PlayBandLocal(TypeBand band, bool on) { SetVolume(band, on ? 1.0f : 0.0f); }

void BandManager::SaveBand() {
  if (!loaded_) return;
  Prefs::SetString(kSaveKey, BandText(bands));
}

// Asked about None, it answers true while at least one slot is empty.
bool BandManager::CheckBandUsing(TypeBand band) const {
  for (TypeBand b : bands)
    if (b == band) return true;
  return false;
}

void BandManager::OnEventMusic() {
  for (auto& s : sourceBands)
    if (s) s->mute = !GameConfig::Data.VolumeMusic;
}

}  // namespace oj
