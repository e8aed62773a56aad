#pragma once
// The mix-music toy's instruments. The member names are also the performers' skin and animation
// names, and each value is the instrument's digit in the stored line-up ("BandSave").
#include <string>

#include "engine/core/reflect.h"

namespace oj {

OJ_ENUM(TypeBand, Mic_1 = 0, Mic_2 = 1, Drum = 2, Guitar = 3, Bass = 4, Cymbals = 5, Cello = 6, Clap = 7, None = 8)

// The number of instruments, and so of instrument tracks (None has none).
inline constexpr int kInstrumentCount = 8;

inline bool IsInstrument(TypeBand band) {
  int v = static_cast<int>(band);
  return v >= 0 && v < kInstrumentCount;
}

// Seconds between two performances of an instrument that performs now and then (the singers,
// the cymbals and the clapper); 0 for those that play all the time.
float PerformanceSeconds(TypeBand band);

}  // namespace oj
