/*
 * Starts tweens through a behaviour that owns them, steps the engine a counted number of frames
 * and compares the tweened values, the handles and the callbacks with what that moment should
 * give. A step is 1/60 s, so a one-second tween takes 60. A tween reads its start value when it
 * first runs, and it ends early if it is killed or if its owner or target is destroyed. Sequences
 * place several tweens on one timeline. The last test needs no engine and evaluates the ease
 * curves directly.
 */
#include <string>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "tests/support/engine_fixture.h"

namespace oj {
namespace {

class Mover : public Behaviour {
  DESCRIBE(Mover, Behaviour)

  Routine MoveAndWait(float x) {
    // The routine resumes only after the tween has ended, so arrived shows that the wait is over
    // and not merely that the move began.
    co_await Tween(transform()).MoveX(x, 0.5f);
    arrived = true;
  }
  bool arrived = false;
};

class TweenTest : public test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    object = Make("object");
    owner = object->AddComponent<Mover>();
  }
  Transform& t() { return object->transform(); }
  Vec3 pos() { return t().position(); }

  // Both are plain pointers to things the engine holds. After a test destroys object, neither they
  // nor t() and pos() may be used.
  GameObject* object = nullptr;
  Mover* owner = nullptr;
};

TEST_F(TweenTest, StartingMovesNothingInThatCallAndDefaultEaseIsOutQuad) {
  auto tw = owner->Tween(t()).MoveX(10, 1);
  EXPECT_EQ(pos().x, 0) << "nothing moves in the starting call";
  t().SetPosition({2, 0, 0});  // the start is taken when the tween first runs
  Steps(30);
  // The target of 10 is absolute, so the tween covers the 8 units left from the moved start: 2 + 8
  // * 0.75 = 8.
  EXPECT_NEAR(pos().x, 2 + 8 * Evaluate(Ease::OutQuad, 0.5f), 1e-3);
  EXPECT_NEAR(pos().x, 8, 1e-3) << "OutQuad at half time is three quarters of the way";
  Steps(30);
  EXPECT_FLOAT_EQ(pos().x, 10);
  EXPECT_TRUE(tw.Done());
}

TEST_F(TweenTest, LaterTweenWritesLastAndSingleAxesCompose) {
  owner->Tween(t()).MoveX(4, 1).Ease(Ease::Linear);
  owner->Tween(t()).MoveY(-6, 1).Ease(Ease::Linear);
  // Scale writes x and y, and the ScaleY started after it overwrites y in each frame. Starting
  // them the other way round would leave y at 3.
  owner->Tween(t()).Scale(3, 1).Ease(Ease::Linear);
  owner->Tween(t()).ScaleY(5, 1).Ease(Ease::Linear);
  Steps(60);
  EXPECT_FLOAT_EQ(pos().x, 4);
  EXPECT_FLOAT_EQ(pos().y, -6) << "a MoveX and a MoveY on one object both take effect";
  EXPECT_FLOAT_EQ(t().localScale().x, 3);
  EXPECT_FLOAT_EQ(t().localScale().y, 5) << "the later tween writes last";

  owner->Tween(t()).LocalMove({1, 1, 0}, 1);
  owner->Tween(t()).LocalMove({-1, -1, 0}, 1);
  Steps(60);
  EXPECT_EQ(pos(), Vec3(-1, -1, 0)) << "two whole moves: neither cancels the other, the later one wins";
}

TEST_F(TweenTest, KillByTargetAndByHandle) {
  auto a = owner->Tween(t()).MoveX(10, 1);
  auto b = owner->Tween(t()).ScaleX(2, 1);
  GameObject* other = Make("other");
  auto c = owner->Tween(other->transform()).MoveY(5, 1);
  Steps(10);
  const float x = pos().x;
  // Killing goes by target and not by owner: a and b move this transform, while c has the same
  // owner but another target, so the count is 2.
  EXPECT_EQ(KillTweens(t()), 2);
  Steps(10);
  EXPECT_EQ(pos().x, x) << "killed without completing: it stays where it was";
  EXPECT_TRUE(a.Done() && b.Done());
  EXPECT_FALSE(c.Done()) << "tweens of other targets run on";

  int completed = 0;
  auto d = owner->Tween(t()).MoveX(-3, 1).OnComplete([&] { ++completed; });
  Steps(5);
  // The count is 1 because the tweens killed above are no longer there to be counted. Completing
  // also runs OnComplete.
  EXPECT_EQ(KillTweens(t(), true), 1);
  EXPECT_FLOAT_EQ(pos().x, -3) << "killed with completing: it jumps to its end";
  EXPECT_EQ(completed, 1);

  c.Kill();
  const float y = other->transform().position().y;
  Steps(5);
  EXPECT_EQ(other->transform().position().y, y);
  // Killed and completed tweens must leave the engine's count, not just stop writing.
  EXPECT_EQ(ActiveTweenCount(engine()), 0);
}

TEST_F(TweenTest, LoopsRestartYoyoIncrementalAndForever) {
  struct Case {
    LoopType type;
    int loops;
    int frames;
    float x;
  };
  // A leg takes 60 frames and covers 10 units at even speed. Incremental after 150 frames has two
  // whole legs and a half: 10 + 10 + 5 = 25. The endless yoyo has seven legs behind it and is
  // half-way back on the eighth, at 5.
  const Case cases[] = {
      {LoopType::Restart, 2, 90, 5},        // half-way through the second leg
      {LoopType::Restart, 2, 120, 10},      // done at the end
      {LoopType::Yoyo, 2, 90, 5},           // half-way back
      {LoopType::Yoyo, 2, 120, 0},          // back at the start
      {LoopType::Yoyo, 3, 180, 10},         // there, back, there
      {LoopType::Incremental, 3, 150, 25},  // each leg goes on from the last
      {LoopType::Yoyo, -1, 60 * 7 + 30, 5},
  };
  for (const Case& c : cases) {
    t().SetPosition({0, 0, 0});
    auto tw = owner->Tween(t()).MoveX(10, 1).Ease(Ease::Linear).Loops(c.loops, c.type);
    Steps(c.frames);
    EXPECT_NEAR(pos().x, c.x, 1e-3) << EnumName(c.type) << " x" << c.loops << " after " << c.frames;
    // A loop count of -1 must never report done. Otherwise the tween is done once all its legs
    // have run: 3 loops need 180 frames, so the incremental case at 150 is still running.
    EXPECT_EQ(tw.Done(), c.loops > 0 && c.frames >= 60 * c.loops) << EnumName(c.type);
    // Without this, the unfinished tweens would go on writing x during the next case.
    tw.Kill();
  }
}

TEST_F(TweenTest, SequenceTimingWithAppendJoinInsertIntervalsAndCallbacks) {
  std::vector<std::string> log;
  auto seq = NewSequence(*owner);
  // Before the shift, x runs from 0 to 0.5 s, the interval lasts to 1 s, y and the joined scale
  // run from 1 to 1.5 s, and the inserted z starts at 0. PrependInterval moves everything 0.5 s
  // later, z included, which gives the total of 2 s.
  seq.Append(owner->Tween(t()).MoveX(1, 0.5f).Ease(Ease::Linear))
      .AppendCallback([&] { log.emplace_back("moved"); })
      .AppendInterval(0.5f)
      .Append(owner->Tween(t()).MoveY(2, 0.5f).Ease(Ease::Linear))
      .Join(owner->Tween(t()).ScaleX(3, 0.5f).Ease(Ease::Linear))
      .Insert(0, owner->Tween(t()).MoveZ(4, 0.25f).Ease(Ease::Linear))
      .PrependInterval(0.5f)
      .OnComplete([&] { log.emplace_back("done"); });
  EXPECT_FLOAT_EQ(seq.Duration(), 2.0f);
  Steps(30);  // 0.5 s: only the leading interval has passed
  EXPECT_EQ(pos(), Vec3(0, 0, 0));
  Steps(15);  // 0.75 s: the inserted z tween is done, x is half-way
  EXPECT_NEAR(pos().x, 0.5f, 1e-3);
  EXPECT_NEAR(pos().z, 4, 1e-3);
  Steps(15);  // 1.0 s
  EXPECT_EQ(log, (std::vector<std::string>{"moved"}));
  Steps(45);  // 1.75 s: y and the joined scale are half-way
  EXPECT_NEAR(pos().y, 1, 1e-3);
  EXPECT_NEAR(t().localScale().x, 2, 1e-3);
  // The sequence is still moving y at this point. Only x changes here, as y and z are written back
  // with their current values.
  t().SetPosition({7, pos().y, pos().z});
  Steps(15);
  EXPECT_EQ(pos().x, 7) << "a finished part of a sequence no longer holds its property";
  EXPECT_NEAR(pos().y, 2, 1e-3);
  EXPECT_EQ(log, (std::vector<std::string>{"moved", "done"}));
  EXPECT_TRUE(seq.Done());
}

TEST_F(TweenTest, SequenceLoopsReplayFromTheStartAndFireCallbacksOncePerPass) {
  int calls = 0;
  auto seq = NewSequence(*owner);
  seq.Append(owner->Tween(t()).MoveX(1, 0.5f).Ease(Ease::Linear)).AppendCallback([&] { ++calls; }).Loops(3);
  // A pass takes 30 frames, so frame 45 is half-way through the second one, with the callback at
  // the end of the first already fired.
  Steps(45);
  EXPECT_NEAR(pos().x, 0.5f, 1e-3) << "the second pass starts again from the start";
  EXPECT_EQ(calls, 1);
  // Far more than the 90 frames of three passes, so a fourth pass or a late callback would show.
  Steps(200);
  EXPECT_EQ(calls, 3);
  EXPECT_FLOAT_EQ(pos().x, 1);
}

TEST_F(TweenTest, GameTimePausesAtTimeScaleZeroRealTimeAndDelayedCallsDoNot) {
  int called = 0;
  auto game = owner->Tween(t()).MoveX(10, 1);
  GameObject* other = Make("other");
  auto real = owner->Tween(other->transform()).MoveX(10, 1).RealTime();
  DelayedCall(*owner, 0.5f, [&] { ++called; });
  // The scale is set after the tweens were started, so it has to act on tweens that already exist.
  engine().SetTimeScale(0);
  Steps(31);
  EXPECT_EQ(pos().x, 0) << "game-time tweens stand still";
  EXPECT_EQ(called, 1) << "the module's delayed calls run on real time";
  Steps(30);
  EXPECT_FLOAT_EQ(other->transform().position().x, 10);
  EXPECT_FALSE(game.Done());
  // At double speed 30 frames give 1 s of game time, which is the whole tween, since none of it
  // passed while the scale was 0.
  engine().SetTimeScale(2);
  Steps(30);
  EXPECT_TRUE(game.Done());
}

TEST_F(TweenTest, KeepsRunningWhileHiddenAndEndsWithItsOwner) {
  // The tween moves a different object from its owner's, so the target can still be read after the
  // owner is hidden and destroyed.
  GameObject* target = Make("target");
  auto tw = owner->Tween(target->transform()).MoveX(10, 1).Ease(Ease::Linear);
  int called = 0;
  DelayedCall(*owner, 0.5f, [&] { ++called; });
  Steps(15);
  object->SetActive(false);  // the owner's object is hidden
  Steps(15);
  EXPECT_NEAR(target->transform().position().x, 5, 1e-3) << "a tween keeps running on a hidden object";
  EXPECT_EQ(called, 1) << "so does a delayed call";

  // Started while the owner is hidden and due after it is destroyed, so it must never raise called
  // to 2.
  DelayedCall(*owner, 0.5f, [&] { ++called; });
  engine().Destroy(object);
  Steps(60);
  // One frame moves the target 10 / 60, about 0.17, so the tolerance allows one last step but not
  // two.
  EXPECT_NEAR(target->transform().position().x, 5, 0.2f) << "the tween ended with its owner";
  EXPECT_TRUE(tw.Done());
  EXPECT_EQ(called, 1) << "the delayed call too";
}

TEST_F(TweenTest, EndsQuietlyWhenItsTargetGoes) {
  GameObject* target = Make("target");
  auto tw = owner->Tween(target->transform()).MoveX(10, 1);
  Steps(5);
  engine().Destroy(target);
  Steps(5);
  EXPECT_TRUE(tw.Done());
}

TEST_F(TweenTest, RoutinesAwaitTweens) {
  owner->Run(owner->MoveAndWait(3));
  // The tween needs 30 frames. Checking at 29 and 31 leaves open whether the routine resumes in
  // the tween's last frame or the one after.
  Steps(29);
  EXPECT_FALSE(owner->arrived);
  Steps(2);
  EXPECT_TRUE(owner->arrived);
  EXPECT_FLOAT_EQ(pos().x, 3);
}

TEST_F(TweenTest, DelayRelativeSpeedBasedAndCallbacks) {
  std::vector<std::string> log;
  t().SetPosition({1, 0, 0});
  // SpeedBased turns the second argument from a time into a speed, and Relative makes 2 a
  // distance, so x ends at 1 + 2 = 3. The delay takes frames 1 to 30 and the move the next 30,
  // which puts frame 45 half-way, at x = 2.
  owner->Tween(t())
      .MoveX(2, 4)  // 4 units a second over 2 units: half a second
      .SpeedBased()
      .Relative()
      .Delay(0.5f)
      .Ease(Ease::Linear)
      .OnStart([&] { log.emplace_back("start"); })
      .OnComplete([&] { log.emplace_back("complete"); });
  Steps(29);
  EXPECT_EQ(pos().x, 1);
  EXPECT_TRUE(log.empty()) << "nothing happens during the delay";
  Steps(16);
  EXPECT_NEAR(pos().x, 2, 1e-3);
  Steps(15);
  EXPECT_NEAR(pos().x, 3, 1e-3);
  EXPECT_EQ(log, (std::vector<std::string>{"start", "complete"}));
}

TEST_F(TweenTest, RotationShortestAndFullJumpShakeAndCamera) {
  t().SetLocalEulerAngles({0, 0, 350});
  owner->Tween(t()).LocalRotate({0, 0, 10}, 0.5f).Ease(Ease::Linear);
  Steps(15);
  EXPECT_NEAR(t().localEulerAngles().z, 0, 1e-2) << "the shortest way from 350 to 10 passes 0";
  Steps(15);
  owner->Tween(t()).LocalRotate({0, 0, 10 + 720}, 1, RotateMode::Full).Ease(Ease::Linear);
  int turnsSeen = 0;
  float last = t().localEulerAngles().z;
  for (int i = 0; i < 60; ++i) {
    engine().Step();
    float z = t().localEulerAngles().z;
    // The angle is read back within one turn, so a drop between frames marks a pass through 360.
    // At 720 / 60 = 12 degrees a frame no pass can be missed.
    if (z < last) ++turnsSeen;
    last = z;
  }
  EXPECT_EQ(turnsSeen, 2) << "the full way turns twice round";

  t().SetPosition({0, 0, 0});
  // Two hops share the second, so each takes 30 frames. Frame 15 is the top of the first, a
  // quarter of the way along: x = 4 * 0.25 = 1.
  owner->Tween(t()).Jump({4, 0, 0}, 2, 2, 1).Ease(Ease::Linear);
  Steps(15);
  EXPECT_NEAR(pos().y, 2, 1e-3) << "top of the first hop";
  EXPECT_NEAR(pos().x, 1, 1e-3);
  Steps(45);
  EXPECT_EQ(pos(), Vec3(4, 0, 0));
  t().SetPosition({0, 0, 0});
  owner->Tween(t()).Jump({4, 0, 0}, -1, 1, 1).Ease(Ease::Linear);
  Steps(30);
  EXPECT_NEAR(pos().y, -1, 1e-3) << "a negative power bends the arc downwards";
  Steps(30);
  EXPECT_EQ(pos(), Vec3(4, 0, 0));

  auto shake = owner->Tween(t()).ShakePosition(0.5f, {0.3f, 0.3f, 0});
  float widest = 0;
  for (int i = 0; i < 30; ++i) {
    engine().Step();
    widest = std::max(widest, glm::length(pos() - Vec3(4, 0, 0)));
  }
  EXPECT_GT(widest, 0.05f);
  // The limit is the diagonal of the two strengths: the root of 0.09 + 0.09 is about 0.424.
  EXPECT_LE(widest, 0.43f);
  EXPECT_EQ(pos(), Vec3(4, 0, 0)) << "a shake comes back to rest where it began";

  auto* cam = object->AddComponent<Camera>();
  owner->Tween(*cam).OrthoSize(12, 0.5f);
  owner->Tween(Ref<Camera>(cam)).BackgroundColor({0, 0, 0, 1}, 0.5f);
  Steps(30);
  EXPECT_FLOAT_EQ(cam->orthographicSize, 12);
  EXPECT_EQ(cam->backgroundColor, (Color{0, 0, 0, 1}));
}

TEST_F(TweenTest, GenericValuesAndMissingGraphicProperties) {
  float volume = 0;
  Vec2 point{0, 0};
  // The lambdas hold references to local variables, so the tween has to finish before the test
  // returns; the 30 steps below see to that.
  owner->Tween(Accessor<float>{[&] { return volume; }, [&](float v) { volume = v; }}).To(1, 0.5f);
  TweenTo<Vec2>(
      *owner, [&] { return point; }, [&](Vec2 v) { point = v; }, {2, 4}, 0.5f);
  Steps(30);
  EXPECT_FLOAT_EQ(volume, 1);
  EXPECT_EQ(point, Vec2(2, 4));

  ExpectErrors();
  // The cast selects the form of Tween for a general component, where the lack of a colour shows
  // only at run time. The call logs an error and hands back a tween that is already done.
  auto tw = owner->Tween(static_cast<Component&>(*owner)).Fade(0, 1);
  EXPECT_TRUE(tw.Done());
  EXPECT_TRUE(console().Contains("has no colour to tween"));
}

TEST_F(TweenTest, SpriteRenderersFadeTintAndTweenTheirMaterial) {
  auto* sprite = Make("glass")->AddComponent<SpriteRenderer>();
  owner->Tween(*sprite).Fade(0.25f, 0.5f);
  owner->Tween(Ref<SpriteRenderer>(sprite)).MaterialFloat("_Fill", 0.5f, 0.5f);
  Steps(30);
  EXPECT_FLOAT_EQ(sprite->color.a, 0.25f);
  EXPECT_FLOAT_EQ(sprite->material()->GetFloat("_Fill"), 0.5f);
  // Color writes alpha as well, so it also undoes the fade to 0.25.
  owner->Tween(*sprite).Color({1, 0, 0, 1}, 0.5f);
  Steps(30);
  EXPECT_EQ(sprite->color, (Color{1, 0, 0, 1}));
  EXPECT_EQ(KillTweens(*sprite), 0);
}

TEST(EaseTest, EveryCurveRunsFromZeroToOne) {
  // Going through the enum's own names means a newly added curve is tested without a change here.
  // The ends are compared exactly, because a tween lands on its target only if the curve ends at
  // exactly 1.
  for (auto& [name, value] : EnumNames<Ease>::Get()) {
    Ease e = static_cast<Ease>(value);
    EXPECT_EQ(Evaluate(e, 0), 0) << name;
    EXPECT_EQ(Evaluate(e, 1), 1) << name;
  }
  EXPECT_LT(Evaluate(Ease::InBack, 0.2f), 0) << "InBack pulls back first";
  EXPECT_GT(Evaluate(Ease::OutBack, 0.8f), 1) << "OutBack overshoots";
  EXPECT_NEAR(Evaluate(Ease::InOutQuad, 0.5f), 0.5f, 1e-6);
}

}  // namespace
}  // namespace oj
