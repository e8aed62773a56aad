#include "app/game_loop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <filesystem>
#include <map>
#include <vector>

#include "engine/core/app_events.h"
#include "engine/core/prefs.h"
#include "engine/input/input.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/render/camera.h"
#include "tests/support/engine_fixture.h"

namespace oj {
namespace {

constexpr std::int64_t kSecond = 1'000'000'000;

// Time that passes only when the loop sleeps or the window presents.
class FakeClock final : public LoopClock {
 public:
  std::int64_t NowNanoseconds() override { return now; }
  void SleepNanoseconds(std::int64_t ns) override {
    now += ns;
    slept += ns;
  }
  std::int64_t now = 5 * kSecond;
  std::int64_t slept = 0;
};

// A window whose events are queued by frame number of the loop.
class FakeWindow final : public platform::Window {
 public:
  int width() const override { return 540; }
  int height() const override { return 960; }
  float pixelDensity() const override { return 1; }
  void MakeCurrent() override {}
  void Present() override {}
  void PollEvents(platform::EventList& out) override {
    ++polls;
    if (auto it = queued.find(polls); it != queued.end()) out.insert(out.end(), it->second.begin(), it->second.end());
  }
  void SetSize(int, int) override {}

  void At(int poll, platform::EventKind kind, float x = 0, float y = 0) {
    platform::Event e{kind};
    e.x = x;
    e.y = y;
    queued[poll].push_back(e);
  }

  int polls = 0;
  std::map<int, platform::EventList> queued;
};

// Marks a visual change on the frames it is told to.
class Painter : public Behaviour {
  DESCRIBE(Painter, Behaviour)
 public:
  void Update() override {
    if (painting) Engine::Current().MarkVisualChange();
  }
  bool painting = false;
};

// Notes the pointer's world x at every drag, and the release.
class DragNotes : public Behaviour, public PointerHandler {
  DESCRIBE(DragNotes, Behaviour)
 public:
  void OnPointerDrag(const PointerEvent& e) override { xs.push_back(e.world.x); }
  void OnPointerUp(const PointerEvent& /*e*/) override { released = true; }
  std::vector<float> xs;
  bool released = false;
};

class GameLoopTest : public test::EngineTest {
 protected:
  GameLoop& Loop() {
    if (!loop_) loop_ = std::make_unique<GameLoop>(engine(), window_, clock_, [this] { ++draws_; });
    return *loop_;
  }
  // Runs frames until `seconds` of fake time passed.
  void RunFor(double seconds) {
    std::int64_t end = clock_.now + static_cast<std::int64_t>(seconds * kSecond);
    while (clock_.now < end && Loop().RunFrame()) {
    }
  }

  FakeClock clock_;
  FakeWindow window_;
  int draws_ = 0;
  std::unique_ptr<GameLoop> loop_;
};

TEST_F(GameLoopTest, StepsSixtyTimesASecondAndDrawsOnlyChanges) {
  RunFor(2.0);
  EXPECT_NEAR(static_cast<double>(engine().time().frame), 120, 1);
  EXPECT_EQ(draws_, 1);                                                   // the first frame; nothing changed after it
  EXPECT_EQ(window_.polls, static_cast<int>(engine().time().frame) + 1);  // one poll a frame

  auto* painter = Make("painter")->AddComponent<Painter>();
  painter->painting = true;
  RunFor(1.0);
  EXPECT_NEAR(draws_, 1 + 60, 2);
  painter->painting = false;
  int before = draws_;
  RunFor(1.0);
  EXPECT_LE(draws_ - before, 1);
}

TEST_F(GameLoopTest, SlowDrawingKeepsLogicOnRealTime) {
  auto* painter = Make("painter")->AddComponent<Painter>();
  painter->painting = true;
  // Each draw takes 40 ms: logic still advances 60 steps per second of real time.
  loop_ = std::make_unique<GameLoop>(engine(), window_, clock_, [this] {
    ++draws_;
    clock_.now += 40'000'000;
  });
  RunFor(3.0);
  // The last draw's 40 ms (under three steps) may not have been stepped yet.
  EXPECT_NEAR(static_cast<double>(engine().time().frame), 180, 3);
  EXPECT_NEAR(draws_, 3.0 / 0.040, 3);
  // A long stall is not caught up in one burst.
  std::uint64_t frame = engine().time().frame;
  clock_.now += 10 * kSecond;
  Loop().RunFrame();
  EXPECT_EQ(engine().time().frame - frame, static_cast<std::uint64_t>(FixedStepClock::kMaxStepsPerFrame));
}

TEST_F(GameLoopTest, AFingerMovingOnEveryFrameDragsOnEveryStepWhenDrawingIsSlow) {
  Make("camera")->AddComponent<Camera>();
  GameObject* item = Make("item");
  item->AddComponent<BoxCollider2D>()->size = {20, 20};
  auto* notes = item->AddComponent<DragNotes>();
  engine().system<Input>();
  auto* painter = Make("painter")->AddComponent<Painter>();
  painter->painting = true;
  // Each draw takes 40 ms, so most frames run two or three steps for one poll's events.
  loop_ = std::make_unique<GameLoop>(engine(), window_, clock_, [this] {
    ++draws_;
    clock_.now += 40'000'000;
  });
  window_.At(2, platform::EventKind::PointerDown, 100, 480);
  for (int poll = 3; poll <= 8; ++poll)
    window_.At(poll, platform::EventKind::PointerMove, 100.0f + 30.0f * (poll - 2), 480);
  window_.At(8, platform::EventKind::PointerUp, 280, 480);  // lifted in its last moving frame
  RunFor(1.0);
  ASSERT_TRUE(notes->released);
  // The press frame's own later steps hold still; from the first move on, every step moves on.
  auto moving = std::find_if(notes->xs.begin() + 1, notes->xs.end(), [&](float x) { return x > notes->xs.front(); });
  ASSERT_NE(moving, notes->xs.end());
  EXPECT_GT(notes->xs.end() - moving, 6) << "several steps for each of the six moving frames";
  for (auto it = moving + 1; it != notes->xs.end(); ++it) EXPECT_GT(*it, *(it - 1)) << "a step that stood still";
}

TEST_F(GameLoopTest, MinimisedWindowPausesAndStopsStepping) {
  std::vector<bool> pauses;
  AppEvents::pause.Connect(&engine().CreateObject("listener")->transform(), [&](bool p) { pauses.push_back(p); });
  window_.At(10, platform::EventKind::Minimised);
  RunFor(0.5);
  std::uint64_t frame = engine().time().frame;
  EXPECT_EQ(pauses, (std::vector<bool>{true}));
  EXPECT_TRUE(Loop().minimised());
  EXPECT_NEAR(static_cast<double>(frame), 9, 1);

  RunFor(5.0);  // away for a while: no steps, few wake-ups
  EXPECT_EQ(engine().time().frame, frame);
  EXPECT_LE(window_.polls, 10 + 5 * kSecond / GameLoop::kMinimisedPollNanoseconds + 12);

  window_.At(window_.polls + 1, platform::EventKind::Restored);
  int drawsBefore = draws_;
  RunFor(1.0);
  EXPECT_EQ(pauses, (std::vector<bool>{true, false}));
  EXPECT_EQ(draws_, drawsBefore + 1);  // repainted on return
  // Stepping resumes at the normal pace, with nothing made up for the time away.
  EXPECT_NEAR(static_cast<double>(engine().time().frame - frame), 60, 1);
}

TEST_F(GameLoopTest, FocusAndInputAreForwardedUnlessSuspended) {
  std::vector<bool> focus;
  int inputs = 0;
  auto* owner = &engine().CreateObject("listener")->transform();
  AppEvents::focus.Connect(owner, [&](bool f) { focus.push_back(f); });
  AppEvents::input.Connect(owner, [&](const platform::EventList& list) { inputs += static_cast<int>(list.size()); });
  window_.At(2, platform::EventKind::FocusLost);
  window_.At(3, platform::EventKind::FocusGained);
  window_.At(3, platform::EventKind::PointerDown);
  RunFor(0.2);
  EXPECT_EQ(focus, (std::vector<bool>{false, true}));
  EXPECT_EQ(inputs, 3);

  // A full-screen ad suspends the game: neither input nor focus reaches it.
  engine().Suspend(true);
  window_.At(window_.polls + 1, platform::EventKind::FocusLost);
  window_.At(window_.polls + 2, platform::EventKind::PointerDown);
  RunFor(0.2);
  EXPECT_EQ(focus.size(), 2u);
  EXPECT_EQ(inputs, 3);
  engine().Suspend(false);
}

TEST_F(GameLoopTest, QuitEndsTheLoopAndSavesPreferences) {
  auto folder = std::filesystem::temp_directory_path() / ("oj-loop-" + std::to_string(::getpid()));
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  Prefs::Open(folder.string());
  Prefs::SetInt("Level1", 2);
  window_.At(1, platform::EventKind::Quit);  // before any step, so only the quit can save
  Loop().Run();
  EXPECT_EQ(engine().time().frame, 0u);
  EXPECT_TRUE(std::filesystem::exists(folder / "prefs.json"));
  Prefs::ResetInMemory();
  std::filesystem::remove_all(folder);
}

TEST_F(GameLoopTest, StillScreenSleepsBetweenSteps) {
  // A still screen is drawn once and then waits: the loop hands the time between steps back to
  // the system instead of spinning. (What that costs in processor time is a bench figure.)
  RunFor(2.0);
  EXPECT_EQ(draws_, 1);
  EXPECT_GE(clock_.slept, 2 * kSecond - kSecond / 30) << "nanoseconds asleep in two seconds";
}

}  // namespace
}  // namespace oj
