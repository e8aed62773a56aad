/*
 * Checks when coroutines and delayed calls run and what ends them. Runner's routines record their
 * progress in a log or a tick count, and the tests step the engine a fixed number of frames and
 * compare. Routines stop when their object is hidden, while delayed calls carry on until their
 * scene is replaced.
 */
#include <string>
#include <vector>

#include "tests/support/engine_fixture.h"

namespace oj {
namespace {

class Runner : public Behaviour {
  DESCRIBE(Runner, Behaviour)

  void Awake() override {
    if (runInWake) Run(Count());
  }
  void Start() override { log.emplace_back("start"); }

  Routine Count() {
    log.emplace_back("begin");
    co_await NextFrame();
    log.emplace_back("frame");
    co_await Seconds(0);
    log.emplace_back("zero");
    co_await Child();
    log.emplace_back("after child");
  }
  Routine Child() {
    log.emplace_back("child");
    co_await Seconds(0.5f);
    log.emplace_back("child done");
  }
  Routine Throws() {
    // Waiting a frame first makes the exception come out on resumption, not inside the Run call.
    co_await NextFrame();
    throw std::runtime_error("bad routine");
  }
  Routine Forever() {
    for (;;) {
      ++ticks;
      co_await NextFrame();
    }
  }

  bool runInWake = false;
  int ticks = 0;
  std::vector<std::string> log;
};

class RoutineTest : public test::EngineTest {};

TEST_F(RoutineTest, RunsAtOnceToFirstWaitAndStartsComeBeforeResumption) {
  auto* o = Make("o");
  // The component is added while the object is inactive, so runInWake can be set before Awake;
  // activating then runs Count up to its first wait.
  o->SetActive(false);
  auto* r = o->AddComponent<Runner>();
  r->runInWake = true;
  o->SetActive(true);
  EXPECT_EQ(r->log, (std::vector<std::string>{"begin"}));
  engine().Step();
  EXPECT_EQ(r->log, (std::vector<std::string>{"begin", "start", "frame"}));
  EXPECT_EQ(r->log.size(), 3u) << "a zero wait resumes on a later frame";
  engine().Step();
  EXPECT_EQ(r->log, (std::vector<std::string>{"begin", "start", "frame", "zero", "child"}))
      << "an awaited routine runs at once";
  // Half a second is 30 steps at 60 a second: 29 fall short of it and 2 more pass it.
  Steps(29);
  EXPECT_EQ(r->log.back(), "child");
  Steps(2);
  EXPECT_EQ(r->log.back(), "after child");
}

TEST_F(RoutineTest, StopsWhenItsObjectIsHiddenAndWhenItsOwnerGoes) {
  auto* o = Make("o");
  auto* r = o->AddComponent<Runner>();
  r->Run(r->Forever());
  Steps(3);
  // One tick inside Run and one for each of the 3 steps. Hiding ends the loop for good, so the
  // count is still 4 after the object is shown again.
  EXPECT_EQ(r->ticks, 4);
  o->SetActive(false);
  o->SetActive(true);
  Steps(3);
  EXPECT_EQ(r->ticks, 4);
  r->Run(r->Forever());
  engine().Destroy(o);
  Steps(2);
  EXPECT_EQ(engine().scheduler().RoutineCount(), 0);
}

TEST_F(RoutineTest, AnExceptionEndsOnlyThatRoutineAndNamesTheObject) {
  ExpectErrors();
  auto* o = Make("thrower");
  auto* r = o->AddComponent<Runner>();
  r->Run(r->Throws());
  r->Run(r->Forever());
  Steps(3);
  EXPECT_TRUE(console().Contains("thrower (Runner): routine: bad routine"));
  EXPECT_EQ(r->ticks, 4);
}

TEST_F(RoutineTest, DelayedCallsKeepRunningOnHiddenObjectsAndRealTimeIgnoresScale) {
  auto* o = Make("o");
  auto* r = o->AddComponent<Runner>();
  int game = 0, real = 0;
  r->After(1.0f, [&] { ++game; });
  r->AfterReal(1.0f, [&] { ++real; });
  o->SetActive(false);
  engine().SetTimeScale(0);
  Steps(61);
  EXPECT_EQ(real, 1);
  EXPECT_EQ(game, 0);
  engine().SetTimeScale(1);
  Steps(61);
  EXPECT_EQ(game, 1);
}

// A delayed call of a hidden object is kept while its scene lives and goes with the scene.
TEST_F(RoutineTest, DelayedCallsOfHiddenObjectsEndWithTheirScene) {
  auto* o = Make("o");
  auto* r = o->AddComponent<Runner>();
  int calls = 0;
  r->After(0.5f, [&] { ++calls; });
  r->AfterReal(0.5f, [&] { ++calls; });
  r->AfterReal(2.0f, [&] { ++calls; });
  o->SetActive(false);
  // 40 steps, about 0.67 s, pass both half-second calls but not the 2 s one, which the 120 steps
  // after the scene change would have reached.
  Steps(40);
  EXPECT_EQ(calls, 2);
  engine().ReplaceActiveScene("next");
  Steps(120);
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(engine().scheduler().CallCount(), 0);
}

}  // namespace
}  // namespace oj
