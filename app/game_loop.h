#pragma once
// The app's frame loop. Each frame it polls the window's events once, runs as many fixed logic
// steps of 1/60 s as real time asks for, draws only when something visible changed, and sleeps
// until the next step is due instead of spinning. A minimised window stops the stepping and
// raises the pause callback. When it runs several steps for one frame's events, it says so
// (AppEvents::steps), so that the pointer's motion is shared out over them. The playtest driver
// reuses it headless with its own clock.
#include <cstdint>
#include <functional>

#include "app/fixed_step.h"
#include "engine/core/engine.h"
#include "platform/window/window.h"

namespace oj {

// Real time and sleeping, injected so that tools can run the loop on a clock of their own.
class LoopClock {
 public:
  virtual ~LoopClock() = default;
  virtual std::int64_t NowNanoseconds() = 0;
  virtual void SleepNanoseconds(std::int64_t ns) = 0;
};

// The steady system clock.
LoopClock& SystemLoopClock();

class GameLoop {
 public:
  using DrawFn = std::function<void()>;

  // `draw` empty: DrawFrame(engine, window).
  GameLoop(Engine& engine, platform::Window& window, LoopClock& clock = SystemLoopClock(), DrawFn draw = {});

  // Runs frames until the window is closed or Quit is called, then saves the preferences.
  void Run();
  // One frame; false once the loop is quitting.
  bool RunFrame();
  void Quit() { quitting_ = true; }

  // Host work before every logic step, run even while the engine is suspended (the outside
  // services' answers arrive there).
  std::function<void()> beforeStep;

  bool minimised() const { return minimised_; }
  std::uint64_t framesDrawn() const { return framesDrawn_; }

  // While minimised the loop only looks for events, this often.
  static constexpr std::int64_t kMinimisedPollNanoseconds = 50'000'000;

 private:
  void HandleEvents();
  void Draw();

  Engine& engine_;
  platform::Window& window_;
  LoopClock& clock_;
  DrawFn draw_;
  FixedStepClock steps_;
  platform::EventList events_;
  std::int64_t last_ = 0;  // clock reading of the previous frame
  std::uint64_t drawnVersion_ = 0;
  std::uint64_t framesDrawn_ = 0;
  bool repaint_ = false;  // the window needs drawing even if nothing changed
  bool minimised_ = false;
  bool quitting_ = false;
};

}  // namespace oj
