#pragma once
// The mask painter's cost per paint, for `bench`: one disc flipped and its rectangle uploaded.
#include "tools/playtest/harness.h"

namespace oj::playtest {

struct PainterCost {
  double medianMs = 0, p99Ms = 0;
  int paints = 0;
  bool ok = false;
};

// Paints `paints` discs at seeded places on a fresh painter in the harness's engine, each
// followed by its upload, and times each.
PainterCost MeasureMaskPainter(Harness& h, int paints);

}  // namespace oj::playtest
