#pragma once
// Timing of the drawing pass, for the playtest tool's bench: the engine's pass over a scene,
// and a bare loop of 61 blended quads straight through GL to compare it with. Both draw into
// an offscreen target and wait for the GPU each frame.
#include "engine/core/engine.h"

namespace oj {

struct DrawBench {
  int frames = 0;
  double medianMilliseconds = 0;
  double p99Milliseconds = 0;
  int drawCalls = 0;  // a frame
};

// 61 textured, blended quads: one over the whole view (a background) and 60 of 1.5 units, as a
// level of 60 sprites would cover, in a single draw call.
DrawBench BenchBareQuads(int frames, int width, int height);
// The engine's drawing of what it holds now, `frames` times.
DrawBench BenchDraw(Engine& engine, int frames, int width, int height);
// The same, into the window's own framebuffer, as the game draws and as the bare sprite loop
// (tools/bare-sprites) draws into its window.
DrawBench BenchDrawToWindow(Engine& engine, int frames, int width, int height);

}  // namespace oj
