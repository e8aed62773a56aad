// The frame runs its phases in the life cycle's order and, inside each phase, the systems in
// their written order, whatever order they were made in.
#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/routine.h"
#include "tests/support/engine_fixture.h"

namespace oj {
namespace {

// Null outside the span being recorded, so notes from setup, warm-up steps and engine teardown are
// dropped.
std::vector<std::string>* gFrame = nullptr;
void Note(const std::string& s) {
  if (gFrame) gFrame->push_back(s);
}

// A stand-in that takes a real system's slot and notes each of its turns.
template <SystemOrder Slot>
class Recorder : public System {
 public:
  explicit Recorder(Engine& /*engine*/) {}
  // The slot comes from the template argument, so each instantiation is a separate system type
  // with its own place in the order.
  SystemOrder order() const override { return Slot; }
  void OnFixedStep() override { Note(Name() + ".fixed"); }
  void OnInput() override { Note(Name() + ".input"); }
  void OnAnimate() override { Note(Name() + ".animate"); }
  void OnLateUpdate() override { Note(Name() + ".late"); }
  void OnEndOfFrame() override { Note(Name() + ".end"); }
  void OnSceneUnloading(Scene& /*scene*/) override { Note(Name() + ".unload"); }

 private:
  // The slot's number as text, which lets the test build its expected entries from the same enum
  // values.
  static std::string Name() { return std::to_string(static_cast<int>(Slot)); }
};

using InputRec = Recorder<SystemOrder::Input>;
using ServicesRec = Recorder<SystemOrder::Services>;
using TweensRec = Recorder<SystemOrder::Tweens>;
using PhysicsRec = Recorder<SystemOrder::Physics>;
using AnimatorsRec = Recorder<SystemOrder::Animators>;
using DrawingRec = Recorder<SystemOrder::Drawing>;

class Script : public Behaviour {
  DESCRIBE(Script, Behaviour)
  void Start() override { Run(Ticks()); }
  void FixedUpdate() override { Note("script.fixed"); }
  void Update() override { Note("script.update"); }
  void LateUpdate() override { Note("script.late"); }
  // Endless on purpose: the routine parks at NextFrame and notes one entry each time it is
  // resumed. Start runs it up to the first wait, so its first note falls in the following step.
  Routine Ticks() {
    for (;;) {
      co_await NextFrame();
      Note("script.routine");
    }
  }
};

// One frame of a scene whose systems were made in `makeOrder`'s order.
std::vector<std::string> OneFrame(const std::vector<void (*)(Engine&)>& makeOrder) {
  std::vector<std::string> frame;
  // Each call gets a fresh engine, so no system made for one order is left over for the next.
  Engine engine;
  for (auto make : makeOrder) make(engine);
  engine.CreateObject("script")->AddComponent<Script>();
  // gFrame is still null here, so nothing from this step reaches the result.
  engine.Step();  // starts, and the routine's first wait
  gFrame = &frame;
  engine.Step();
  // Replacing the scene is what brings the OnSceneUnloading turns, so it must happen while gFrame
  // is still set.
  engine.ReplaceActiveScene("next");
  // Cleared before the return because the vector is a local, and the engine's teardown must not
  // write to it.
  gFrame = nullptr;
  return frame;
}

// Asking for a system makes it on the first request. Wrapping each request in a plain function
// lets a test pass the creation order as a list.
void MakeInput(Engine& e) { e.system<InputRec>(); }
void MakeServices(Engine& e) { e.system<ServicesRec>(); }
void MakeTweens(Engine& e) { e.system<TweensRec>(); }
void MakePhysics(Engine& e) { e.system<PhysicsRec>(); }
void MakeAnimators(Engine& e) { e.system<AnimatorsRec>(); }
void MakeDrawing(Engine& e) { e.system<DrawingRec>(); }

TEST(FrameOrderTest, SystemsTakeTheirTurnsInTheWrittenOrderWhateverOrderTheyWereMadeIn) {
  const auto forward = OneFrame({MakeInput, MakeServices, MakeTweens, MakePhysics, MakeAnimators, MakeDrawing});
  const auto backward = OneFrame({MakeDrawing, MakeAnimators, MakePhysics, MakeTweens, MakeServices, MakeInput});
  const auto shuffled = OneFrame({MakeAnimators, MakeInput, MakeDrawing, MakeTweens, MakePhysics, MakeServices});
  EXPECT_EQ(forward, backward);
  EXPECT_EQ(forward, shuffled);

  // Phases in life-cycle order; inside each: input, services, tweens, physics, animators, drawing.
  const std::vector<std::string> slots = {
      std::to_string(static_cast<int>(SystemOrder::Input)),     std::to_string(static_cast<int>(SystemOrder::Services)),
      std::to_string(static_cast<int>(SystemOrder::Tweens)),    std::to_string(static_cast<int>(SystemOrder::Physics)),
      std::to_string(static_cast<int>(SystemOrder::Animators)), std::to_string(static_cast<int>(SystemOrder::Drawing))};
  std::vector<std::string> expected;
  // Appends one entry per slot for the given hook. Six hooks over six slots give 36 entries, and
  // the script's four bring the expected frame to 40.
  auto phase = [&](const std::string& hook) {
    for (const auto& s : slots) expected.push_back(s + "." + hook);
  };
  // The script's own callbacks come before the systems' turn in the fixed and late phases. Its
  // routine resumes between Update and the animate turn.
  expected.push_back("script.fixed");
  phase("fixed");
  phase("input");
  expected.push_back("script.update");
  expected.push_back("script.routine");
  phase("animate");
  expected.push_back("script.late");
  phase("late");
  phase("end");
  phase("unload");
  EXPECT_EQ(forward, expected);
}

// Made during the input turn, a later slot still takes this phase's turn; an earlier one waits
// for the next phase.
class Maker : public System {
 public:
  explicit Maker(Engine& engine) : engine_(engine) {}
  // Ui lies after Input and before Drawing, so the two systems made in OnInput fall on either side
  // of the one whose turn is running.
  SystemOrder order() const override { return SystemOrder::Ui; }
  void OnInput() override {
    Note("maker.input");
    engine_.system<InputRec>();
    engine_.system<DrawingRec>();
  }

 private:
  Engine& engine_;
};

TEST(FrameOrderTest, ASystemMadeDuringAnotherTurnTakesItsOwnSlot) {
  std::vector<std::string> frame;
  Engine engine;
  engine.system<Maker>();
  gFrame = &frame;
  engine.Step();
  gFrame = nullptr;
  const std::string input = std::to_string(static_cast<int>(SystemOrder::Input));
  const std::string drawing = std::to_string(static_cast<int>(SystemOrder::Drawing));
  auto at = [&](const std::string& s) { return std::find(frame.begin(), frame.end(), s) - frame.begin(); };
  EXPECT_LT(at("maker.input"), at(drawing + ".input")) << "the later slot ran in the same phase";
  EXPECT_EQ(std::count(frame.begin(), frame.end(), input + ".input"), 0) << "the earlier slot had had its turn";
  // Having missed the input phase, the new system joins from the next one and takes exactly one
  // animate turn.
  EXPECT_EQ(std::count(frame.begin(), frame.end(), input + ".animate"), 1);
  ASSERT_EQ(engine.systemOrder().size(), 3u);
  // The list is ordered by slot, not by creation: Maker was made first, yet the Input recorder
  // stands at the front.
  EXPECT_EQ(engine.systemOrder().front()->order(), SystemOrder::Input);
}

// A distinct type sharing the Drawing slot, so the clash is over the slot and not a second request
// for the same system.
class SecondDrawing : public Recorder<SystemOrder::Drawing> {
 public:
  using Recorder::Recorder;
};

TEST(FrameOrderTest, TwoSystemsInOneSlotAreRefused) {
  Engine engine;
  engine.system<DrawingRec>();
  EXPECT_THROW(engine.system<SecondDrawing>(), std::logic_error);
  // The refused system leaves nothing registered, and the one made before it keeps its slot.
  EXPECT_EQ(engine.findSystem<SecondDrawing>(), nullptr);
  EXPECT_EQ(engine.systemOrder().size(), 1u);
}

}  // namespace
}  // namespace oj
