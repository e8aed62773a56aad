/*
 * Drives the input system with injected pointer, key, wheel and focus events and checks which
 * objects hear them and what the polled state reports. Events are queued first and take effect
 * when the engine steps, so a test decides what shares a frame by how many it injects before a
 * step. Recorders on the items write to one journal in the fixture, which shows the order of
 * callbacks across objects. The cases cover choosing the pressed object, holding it through drag
 * and release, and how focus loss, suspension and viewport limits change that.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/app_events.h"
#include "engine/input/input.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scratch/scratch_pointer.h"
#include "tests/support/engine_fixture.h"

namespace oj {
namespace {

using platform::EventKind;

// Notes "<object> down|drag|up|click" for every pointer callback.
class Recorder : public Behaviour, public PointerHandler {
  DESCRIBE(Recorder, Behaviour)
  void OnPointerDown(const PointerEvent& e) override { Note("down", e); }
  void OnPointerDrag(const PointerEvent& e) override { Note("drag", e); }
  void OnPointerUp(const PointerEvent& e) override { Note("up", e); }
  void OnPointerClick(const PointerEvent& e) override { Note("click", e); }
  void Note(const char* what, const PointerEvent& e) {
    // The journal pointer is not checked, so it must be set before the first pointer event
    // arrives. Item does this; a recorder added by hand has to do it itself.
    journal->push_back(label + " " + what);
    // Keeps the whole event so a test can read the world position and collider of the latest
    // callback.
    last = e;
  }
  std::vector<std::string>* journal = nullptr;
  std::string label;
  PointerEvent last;
};

// A UI panel over the top 100 pixels of the screen.
class Panel : public PointerBlocker {
 public:
  // Screen y grows downwards, so values below 100 are the top strip.
  bool HitTest(Vec2 screen) override { return screen.y < 100; }
  void OnPress(int, Vec2) override { journal.emplace_back("ui press"); }
  void OnDrag(int, Vec2) override { journal.emplace_back("ui drag"); }
  void OnRelease(int, Vec2) override { journal.emplace_back("ui release"); }
  std::vector<std::string> journal;
};

class InputTest : public test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    camera = Make("camera")->AddComponent<Camera>();  // 540 x 960 pixels: 50 pixels a unit
  }
  Input& input() { return engine().system<Input>(); }
  // Lets tests aim in world units; the point is taken on the z = 0 plane.
  Vec2 Screen(Vec2 world) { return camera->WorldToScreenPoint(Vec3(world, 0)); }

  // An object with a box collider at (x, y, z) and a recorder named after it.
  Recorder* Item(const std::string& name, Vec3 at, Vec2 size = {2, 2}) {
    GameObject* o = Make(name);
    o->transform().SetPosition(at);
    // The size is the full extent in world units: the default {2, 2} around x 0 reaches from -1 to
    // 1.
    o->AddComponent<BoxCollider2D>()->size = size;
    auto* r = o->AddComponent<Recorder>();
    r->journal = &journal;
    r->label = name;
    return r;
  }
  // Queues the event without stepping, so several calls in a row land in the same frame. Frame is
  // the variant that also runs one step.
  void Pointer(EventKind kind, Vec2 world, int pointer = 0) { input().InjectPointer(kind, Screen(world), pointer); }
  void Frame(EventKind kind, Vec2 world, int pointer = 0) {
    Pointer(kind, world, pointer);
    Steps(1);
  }
  void Event(EventKind kind, const std::string& key = {}) {
    platform::Event e{kind};
    e.key = key;
    input().Inject(e);
  }

  Camera* camera = nullptr;
  std::vector<std::string> journal;
};

// At x 0 the boxes of back (-1 to 1), middle (-0.5 to 1.5) and top (-1.5 to 0.5) all overlap.
// Middle and top share the smallest z among the usable handlers, and the later one in the
// hierarchy gets the press.
TEST_F(InputTest, PressGoesToTheSmallestZThenTheTopmostDrawnObjectWithAHandler) {
  Item("back", {0, 0, 0});
  Item("middle", {0.5f, 0, -1});
  Item("top", {-0.5f, 0, -1});        // same z as middle, later in the hierarchy
  GameObject* glass = Make("glass");  // nearest, but nothing on it takes the pointer
  glass->transform().SetPosition({0, 0, -5});
  glass->AddComponent<BoxCollider2D>()->size = {4, 4};
  Recorder* off = Item("off", {0, 0, -3});
  off->SetEnabled(false);  // a disabled handler does not make its object pressable

  Frame(EventKind::PointerDown, {0, 0});
  Frame(EventKind::PointerUp, {0, 0});
  EXPECT_EQ(journal, (std::vector<std::string>{"top down", "top up", "top click"}));

  journal.clear();
  Frame(EventKind::PointerDown, {0.8f, 0});  // only middle and back lie under x 0.8
  EXPECT_EQ(journal, (std::vector<std::string>{"middle down"}));
}

TEST_F(InputTest, AmongEqualZTheRendererDrawnInFrontWins) {
  // Both items share position and z, so the sorting order is what separates them: 5 is drawn in
  // front of 1 and beats the later place in the hierarchy.
  Recorder* first = Item("first", {0, 0, 0});
  first->gameObject().AddComponent<SpriteRenderer>()->sortingOrder = 5;
  Recorder* second = Item("second", {0, 0, 0});  // later in the hierarchy, but drawn behind
  second->gameObject().AddComponent<SpriteRenderer>()->sortingOrder = 1;
  Frame(EventKind::PointerDown, {0, 0});
  EXPECT_EQ(journal, (std::vector<std::string>{"first down"}));
}

TEST_F(InputTest, APressOnTheUiGoesThereFirst) {
  Panel panel;
  input().AddBlocker(panel);
  Item("under", {0, 9, 0});  // under the panel
  // Pixel y 50 is one unit below the top edge at 9.6, so the point is at y 8.6. That is inside
  // both the panel's strip and the item, which spans 8 to 10.
  Vec2 top = camera->ScreenToWorldPoint({270, 50});
  Frame(EventKind::PointerDown, top);
  // Two steps with the pointer held give the two drag entries; the release step adds a release but
  // no further drag.
  Steps(2);
  Frame(EventKind::PointerUp, top);
  EXPECT_TRUE(journal.empty());
  EXPECT_EQ(panel.journal, (std::vector<std::string>{"ui press", "ui drag", "ui drag", "ui release"}));
  EXPECT_TRUE(input().MouseButtonUp()) << "polled state sees presses that went to the UI";

  // The panel is a local while the engine belongs to the fixture, so it is taken off before it
  // goes out of scope. The same press then reaches the item beneath.
  input().RemoveBlocker(panel);
  Frame(EventKind::PointerDown, top);
  EXPECT_EQ(journal, (std::vector<std::string>{"under down"}));
}

TEST_F(InputTest, DragFiresEveryFrameWhileHeldAndFollowsThePressedObject) {
  Recorder* item = Item("item", {0, 0, 0});
  auto* box = item->gameObject().GetComponent<BoxCollider2D>();
  Frame(EventKind::PointerDown, {0, 0});
  Steps(3);  // held still
  EXPECT_EQ(journal, (std::vector<std::string>{"item down", "item drag", "item drag", "item drag"}));

  box->SetEnabled(false);  // switched off mid-hold: drag and release still come
  Frame(EventKind::PointerMove, {3, 4});
  EXPECT_EQ(journal.back(), "item drag");
  EXPECT_NEAR(item->last.world.x, 3, 0.02f);
  EXPECT_NEAR(item->last.world.y, 4, 0.02f);
  // The event still names the collider that was pressed, although it is now disabled and the
  // pointer is elsewhere.
  EXPECT_EQ(item->last.collider, box);
  Frame(EventKind::PointerUp, {3, 4});
  EXPECT_EQ(journal.back(), "item up") << "no click: the pointer lifted away from the collider";
  Steps(2);
  // One down, three drags held still, one drag on the move and one up make six.
  EXPECT_EQ(journal.size(), 6u) << "nothing after the release";
}

// A press finds a collider where its shape is now: an offset and a size changed in play (a door
// swung about its hinge), a scale of zero (hits nothing) or below zero (mirrored), and a new
// parent that keeps its world place, even under a mirrored, turned parent or out of a collapsed one.
TEST_F(InputTest, PressesFollowAColliderReshapedRescaledAndReparented) {
  Recorder* door = Item("door", {-2, 0, 0}, {4.72f, 4.44f});
  auto* box = door->gameObject().GetComponent<BoxCollider2D>();
  // The hinge is the object's position, x -2. Centre 0.36 and half width 2.36 make the shut door
  // reach from -2 to 2.72.
  box->offset = {2.36f, 0};  // shut: from the hinge across to the right
  // Runs a complete press and release so that no hold carries over into the next probe, and
  // reports whether any callback came.
  auto pressed = [&](Vec2 at) {
    journal.clear();
    Frame(EventKind::PointerDown, at);
    Frame(EventKind::PointerUp, at);
    return !journal.empty();
  };
  struct Case {
    const char* what;
    Vec2 at;
    bool hit;
  };
  auto expect = [&](std::initializer_list<Case> cases) {
    for (const Case& c : cases) EXPECT_EQ(pressed(c.at), c.hit) << c.what;
  };
  expect({{"shut, right of the hinge", {2.5f, 0}, true}, {"shut, left of the hinge", {-3, 0}, false}});

  // The centre is now -3.36 with a half width of 1.36, so the open door covers -4.72 to -2.
  box->offset = {-1.36f, 0};  // swung open to the left
  box->size = {2.72f, 4.44f};
  expect({{"open, where it was shut", {2.5f, 0}, false}, {"open, left of the hinge", {-3, 0}, true}});

  Transform& t = door->transform();
  t.SetLocalScale({0, 1, 1});
  expect({{"scaled to nothing", {-3, 0}, false}});
  // The negative scale flips the offset about the hinge: the centre moves to -0.64 and the box
  // covers -2 to 0.72.
  t.SetLocalScale({-1, 1, 1});
  expect({{"mirrored: open to the right", {-1, 0}, true}, {"mirrored: not to the left", {-3, 0}, false}});
  t.SetLocalScale({1, 1, 1});

  GameObject* drum = Make("drum");
  drum->transform().SetPosition({3, 1, 0});
  drum->transform().SetLocalScale({-2, 1, 1});
  drum->transform().SetLocalEulerAngles({0, 0, 180});
  // Keeping the world place means solving for a new local one. The door lies (-5, -1) from the
  // drum; undoing the half turn gives (5, 1), and dividing by the scale (-2, 1) gives a local
  // position of (-2.5, 1).
  t.SetParent(&drum->transform(), true);
  EXPECT_NEAR(t.position().x, -2, 1e-4f);
  EXPECT_NEAR(t.position().y, 0, 1e-4f);
  expect({{"under a mirrored, turned parent", {-3, 0}, true}, {"nor anywhere else", {2.5f, 0}, false}});

  GameObject* gone = Make("gone");
  gone->transform().SetPosition({1, 1, 0});
  gone->transform().SetLocalScale({0, 0, 1});
  // A parent with zero scale in x and y squeezes the door to a point at (1, 1), so even a press
  // exactly there finds no area to hit.
  t.SetParent(&gone->transform(), true);
  expect({{"under a parent scaled to nothing", {1, 1}, false}});
  // There is no dividing by the old parent's zero scale, so this step is where infinities or NaN
  // could enter. The door comes out at the parent's place, x 1.
  t.SetParent(nullptr, true);
  const Vec3 p = t.position(), s = t.localScale();
  for (float v : {p.x, p.y, p.z, s.x, s.y, s.z}) EXPECT_TRUE(std::isfinite(v)) << "nothing turns into NaN";
  EXPECT_NEAR(p.x, 1, 1e-4f);
  t.SetLocalScale({1, 1, 1});
  // With unit scale back, the centre is 1 - 1.36 = -0.36, so the box spans -1.72 to 1 and x 0 is
  // inside.
  expect({{"taken out again and rescaled", {0, 1}, true}});
}

TEST_F(InputTest, OneFramesMotionSharedOverSeveralStepsMovesInEachAndReleasesInTheLast) {
  // Wide enough that the pointer stays over the item throughout, so the release also counts as a
  // click.
  Recorder* item = Item("item", {0, 0, 0}, {20, 20});
  Frame(EventKind::PointerDown, {0, 0});
  journal.clear();
  Pointer(EventKind::PointerMove, {1.5f, 0});
  Pointer(EventKind::PointerMove, {3, 0});
  Pointer(EventKind::PointerUp, {3, 0});
  // Called after the events are queued. The way from 0 to 3 is divided evenly, giving x 1, 2 and 3
  // in the three steps, and the release waits for the last one.
  input().SpreadOver(3);
  for (float x : {1.0f, 2.0f}) {
    Steps(1);
    EXPECT_EQ(journal.back(), "item drag");
    EXPECT_NEAR(item->last.world.x, x, 0.02f);
  }
  Steps(1);
  EXPECT_EQ(journal, (std::vector<std::string>{"item drag", "item drag", "item up", "item click"}));
  EXPECT_NEAR(item->last.world.x, 3, 0.02f);

  // A batch that opens with a press is not spread: the press comes at once.
  Pointer(EventKind::PointerDown, {3, 0});
  Pointer(EventKind::PointerMove, {4, 0});
  input().SpreadOver(2);
  Steps(1);
  EXPECT_EQ(journal.back(), "item down");
  EXPECT_TRUE(input().holding());
}

TEST_F(InputTest, ADisabledBehaviourHearsNothingMore) {
  Recorder* a = Item("item", {0, 0, 0});
  // A second recorder on the same object, so one press has two listeners.
  auto* b = a->gameObject().AddComponent<Recorder>();
  b->journal = &journal;
  b->label = "second";
  Frame(EventKind::PointerDown, {0, 0});
  EXPECT_EQ(journal, (std::vector<std::string>{"item down", "second down"})) << "every handler on the object";
  journal.clear();
  // The hold belongs to the object, so switching off one handler in the middle leaves the other to
  // receive the drag, the release and the click.
  a->SetEnabled(false);
  Steps(1);
  Frame(EventKind::PointerUp, {0, 0});
  EXPECT_EQ(journal, (std::vector<std::string>{"second drag", "second up", "second click"}));
}

TEST_F(InputTest, ASecondFingerNeverStealsTheHold) {
  Item("left", {-3, 0, 0});
  Item("right", {3, 0, 0});
  Frame(EventKind::PointerDown, {-3, 0}, 1);
  Frame(EventKind::PointerDown, {3, 0}, 2);
  EXPECT_EQ(input().touchCount(), 2);
  // GetTouch takes a position in the current list, not a pointer id: index 1 is the finger
  // injected with id 2.
  EXPECT_EQ(input().GetTouch(1).phase, TouchPhase::Began);
  Frame(EventKind::PointerUp, {3, 0}, 2);
  // A lifted finger stays in the list for the frame in which it ends, and is gone in the next,
  // where the count drops to 1.
  EXPECT_EQ(input().GetTouch(1).phase, TouchPhase::Ended);
  Frame(EventKind::PointerMove, {-2, 0}, 1);
  EXPECT_EQ(input().touchCount(), 1);
  EXPECT_EQ(input().GetTouch(0).phase, TouchPhase::Moved);
  Frame(EventKind::PointerUp, {-2, 0}, 1);
  // The first finger gets a drag in each of the three frames after its press, including those in
  // which the second one acts. It lifts at x -2, the right edge of the item, which still counts as
  // a click.
  EXPECT_EQ(journal,
            (std::vector<std::string>{"left down", "left drag", "left drag", "left drag", "left up", "left click"}));
  EXPECT_FALSE(input().holding());
}

TEST_F(InputTest, LosingFocusReleasesTheHold) {
  Item("item", {0, 0, 0});
  Frame(EventKind::PointerDown, {0, 0});
  Event(EventKind::FocusLost);
  Steps(1);
  // The hold ends with an up but no click, because the player did not lift the pointer.
  EXPECT_EQ(journal, (std::vector<std::string>{"item down", "item up"}));
  EXPECT_TRUE(input().MouseButtonUp());
  EXPECT_FALSE(input().hasFocus());
  Steps(2);
  EXPECT_EQ(journal.size(), 2u);
  EXPECT_FALSE(input().MouseButton());
}

TEST_F(InputTest, ThePointerIsClampedToTheViewport) {
  // The viewport is 960 * 3 / 4 = 720 pixels wide, which leaves a bar of 140 on each side. At 50
  // pixels a unit its edges are at x -7.2 and 7.2.
  camera->SetScreen(1000, 960);  // wider than 3:4: bars left and right of a 720-pixel viewport
  input().InjectPointer(EventKind::PointerMove, {10, -50});
  Steps(1);
  EXPECT_EQ(input().mousePosition(), Vec2(140, 0));
  Vec3 w = input().mouseWorldPosition();
  EXPECT_NEAR(w.x, -7.2f, 1e-4f);
  EXPECT_NEAR(w.y, 9.6f, 1e-4f);

  Item("edge", {7.2f, -9.6f, 0}, {0.5f, 0.5f});  // a press in the bar lands on the edge
  input().InjectPointer(EventKind::PointerDown, {999, 959});
  Steps(1);
  EXPECT_EQ(journal, (std::vector<std::string>{"edge down"}));
}

TEST_F(InputTest, APressAndReleaseWithinOneFrameIsSeen) {
  Item("item", {0, 0, 0});
  Pointer(EventKind::PointerDown, {0, 0});
  Pointer(EventKind::PointerUp, {0, 0});
  Steps(1);
  // Down, held and up are reported together for this one step; a quick tap would otherwise be
  // missed by code that polls once a frame. The next step clears them.
  EXPECT_TRUE(input().MouseButtonDown());
  EXPECT_TRUE(input().MouseButton());
  EXPECT_TRUE(input().MouseButtonUp());
  EXPECT_EQ(journal, (std::vector<std::string>{"item down", "item up", "item click"}));
  Steps(1);
  EXPECT_FALSE(input().MouseButtonDown() || input().MouseButton() || input().MouseButtonUp());
}

TEST_F(InputTest, InputIsDroppedWhileSuspendedAndAHoldEndsOnResuming) {
  Item("item", {0, 0, 0});
  Frame(EventKind::PointerDown, {0, 0});
  engine().Suspend(true);
  Pointer(EventKind::PointerUp, {0, 0});  // lifted over the ad: not the game's
  Steps(3);
  EXPECT_EQ(journal, (std::vector<std::string>{"item down"}));
  // The lift during suspension was dropped, so the hold is ended on resuming, with an up and no
  // click.
  engine().Suspend(false);
  Steps(2);
  EXPECT_EQ(journal, (std::vector<std::string>{"item down", "item up"}));
  EXPECT_FALSE(input().holding());
}

TEST_F(InputTest, TheFrameLoopsEventsArriveAndScratchSurfacesReadThePointer) {
  platform::EventList frame{platform::Event{EventKind::PointerDown}};
  frame[0].x = 270;  // the middle of the screen
  frame[0].y = 480;
  input();  // the system is made once the game starts
  // Goes through the application's event signal instead of Inject, so the connection between the
  // two is tested as well.
  AppEvents::input.Raise(frame);
  Steps(1);
  EXPECT_TRUE(input().MouseButtonDown());
  ScratchPointer p = ReadScratchPointer(engine());
  EXPECT_TRUE(p.held);
  EXPECT_NEAR(p.world.x, 0, 1e-4f);
  EXPECT_NEAR(p.world.y, 0, 1e-4f);
}

TEST_F(InputTest, KeysAndWheel) {
  Event(EventKind::KeyDown, "Escape");
  Event(EventKind::KeyDown, "Escape");  // a repeat
  platform::Event wheel{EventKind::Wheel};
  wheel.dy = 2;
  input().Inject(wheel);
  Steps(1);
  // The down flag lasts one step, while GetKey stays true until the key is released. The wheel
  // delta likewise covers a single step and then returns to zero.
  EXPECT_TRUE(input().GetKeyDown("Escape"));
  EXPECT_TRUE(input().GetKey("Escape"));
  EXPECT_EQ(input().wheelDelta(), Vec2(0, 2));
  Steps(1);
  EXPECT_FALSE(input().GetKeyDown("Escape"));
  EXPECT_TRUE(input().GetKey("Escape"));
  EXPECT_EQ(input().wheelDelta(), Vec2(0, 0));
  Event(EventKind::KeyUp, "Escape");
  Steps(1);
  EXPECT_TRUE(input().GetKeyUp("Escape"));
  EXPECT_FALSE(input().GetKey("Escape"));
}

}  // namespace
}  // namespace oj
