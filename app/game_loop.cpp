/*
 * Turns window events into flags and AppEvents calls, elapsed clock time into logic steps, and
 * changes of the engine's visual version into draws. The fields last_ and steps_ together form the
 * time account, so both are reset wherever time must not be caught up. A quit raised inside a step
 * stops the remaining steps and skips the sleep.
 */
#include "app/game_loop.h"

#include <chrono>
#include <thread>

#include "app/draw_frame.h"
#include "app/placeholder_ad_card.h"
#include "engine/core/app_events.h"
#include "engine/core/prefs.h"

namespace oj {

namespace {

class SteadyLoopClock final : public LoopClock {
 public:
  std::int64_t NowNanoseconds() override {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
  }
  void SleepNanoseconds(std::int64_t ns) override { std::this_thread::sleep_for(std::chrono::nanoseconds(ns)); }
};

}  // namespace

LoopClock& SystemLoopClock() {
  static SteadyLoopClock clock;
  return clock;
}

GameLoop::GameLoop(Engine& engine, platform::Window& window, LoopClock& clock, DrawFn draw)
    : engine_(engine), window_(window), clock_(clock), draw_(std::move(draw)) {
  // The default draw function captures this, so a loop using it must stay at one address.
  if (!draw_) draw_ = [this] { DrawFrame(engine_, window_); };
  last_ = clock_.NowNanoseconds();
}

void GameLoop::Run() {
  // Time spent between construction and this call must not count as game time.
  last_ = clock_.NowNanoseconds();
  steps_.Reset();
  while (RunFrame()) {
  }
  Prefs::Save();
}

bool GameLoop::RunFrame() {
  HandleEvents();
  if (quitting_) return false;

  if (minimised_) {
    clock_.SleepNanoseconds(kMinimisedPollNanoseconds);
    return !quitting_;
  }

  std::int64_t now = clock_.NowNanoseconds();
  int due = steps_.Advance(now - last_);
  last_ = now;
  // Announced before the first of the steps runs. For example, 50 ms with nothing stored gives 3
  // steps.
  if (due > 1) AppEvents::steps(due);
  for (int i = 0; i < due && !quitting_; ++i) {
    if (beforeStep) beforeStep();
    engine_.Step();
  }

  if (engine_.visualVersion() != drawnVersion_ || repaint_) Draw();

  // Sleep off what is left until the next step; drawing may already have used it up.
  std::int64_t wait = steps_.NanosecondsToNextStep() - (clock_.NowNanoseconds() - last_);
  // The wait is measured from the reading taken before the steps ran. With nothing stored the next
  // step is 16,666,667 ns away, so a frame that spent 4 ms working sleeps about 12.7 ms.
  if (wait > 0 && !quitting_) clock_.SleepNanoseconds(wait);
  return !quitting_;
}

void GameLoop::HandleEvents() {
  events_.clear();
  window_.PollEvents(events_);
  if (events_.empty()) return;
  // Read once before the events are handled, so the whole batch goes to one receiver even if a
  // callback changes the suspension.
  bool suspended = engine_.suspended();
  for (const platform::Event& e : events_) {
    switch (e.kind) {
      case platform::EventKind::Quit:
        quitting_ = true;
        break;
      case platform::EventKind::Minimised:
        if (!minimised_) {
          minimised_ = true;
          AppEvents::pause(true);
        }
        break;
      case platform::EventKind::Restored:
        if (minimised_) {
          minimised_ = false;
          // No catch-up for the time spent away.
          steps_.Reset();
          last_ = clock_.NowNanoseconds();
          repaint_ = true;
          AppEvents::pause(false);
        }
        break;
      case platform::EventKind::Resized:
        repaint_ = true;
        break;
      case platform::EventKind::FocusLost:
      case platform::EventKind::FocusGained:
        if (!suspended) AppEvents::focus(e.kind == platform::EventKind::FocusGained);
        break;
      default:
        break;
    }
  }
  if (!suspended) {
    AppEvents::input(events_);
  } else if (auto* card = engine_.findSystem<PlaceholderAdCard>()) {
    // The game takes no input under a full-screen ad; the placeholder card does.
    card->HandleEvents(events_, window_.width(), window_.height());
  }
}

void GameLoop::Draw() {
  // Noted before drawing, so a change made while drawing still brings another draw.
  drawnVersion_ = engine_.visualVersion();
  repaint_ = false;
  draw_();
  ++framesDrawn_;
}

}  // namespace oj
