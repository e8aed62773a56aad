// The level families: the drag item's hit tests and targets, the touch tool's gate, the scratch
// tool's finish at release, the mask painter's disc and bounds, the tracker and the published
// phase controller.
#include "engine/physics/collider_2d.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/scratch/scratch_shape.h"
#include "game/kit/drag/drag_item_h.h"
#include "game/kit/drop/transform_target_phase_h.h"
#include "game/kit/effects/emoji_control.h"
#include "game/kit/item/tracker.h"
#include "game/kit/paint/mask_painter.h"
#include "game/kit/phase/phase_panel_controller.h"
#include "game/kit/scratch/scratch_tool.h"
#include "game/kit/touch/touch_tool.h"
#include "game/shell/level_manager.h"
#include "tests/kit/kit_fixture.h"

namespace oj::test {
namespace {

class FamiliesTest : public KitTest {
 protected:
  // Presses the item at `from`, puts it exactly at `at` and lets go there (the pointer's own
  // release that follows finds the item let go already).
  void DropExactly(GameObject& root, const std::string& item, Vec2 from, Vec2 at) {
    Press(from);
    Steps(1);
    Place(root, item, at);
    Release(root, item);
    Release(at);
  }
};

// A box test is inclusive on both axes; the targets are tried in list order and one that holds an
// item is skipped even when it is the nearest.
TEST_F(FamiliesTest, DragItemTakesTheFirstFreeTargetInRange) {
  GameObject& root = Load(R"(
name: root
children:
  - {name: near, at: [2, 2], TransformTargetDrop: {}}
  - {name: far, at: [2.4, 2.2], TransformTargetDrop: {}}
  - name: first
    at: [-3, -5]
    BoxCollider2D: {size: [1, 1]}
    TouchSpriteRenderer: {}
    DragItem_H: {touch: first, trfDrops: [near, far], distanceX: 0.5, distanceY: 0.25}
  - name: second
    at: [3, -5]
    BoxCollider2D: {size: [1, 1]}
    TouchSpriteRenderer: {}
    DragItem_H: {touch: second, trfDrops: [near, far], distanceX: 0.5, distanceY: 0.25}
)");
  auto* first = Get<DragItem_H>(root, "first");
  auto* second = Get<DragItem_H>(root, "second");
  Count(first);
  Count(second);

  DropExactly(root, "first", {-3, -5}, {2.5f, 2.25f});  // exactly distanceX and distanceY from "near"
  EXPECT_TRUE(first->placed());
  EXPECT_EQ(first->placedOn(), &root.Find("near")->transform());
  EXPECT_TRUE(Reported(first));

  DropExactly(root, "second", {3, -5}, {2.1f, 2.1f});  // nearer "near", which is taken
  EXPECT_EQ(second->placedOn(), &root.Find("far")->transform());
  Seconds(0.3f);
  EXPECT_NEAR(At(root, "second").x, 2.4f, 1e-4);
  EXPECT_FALSE(Get<TouchSpriteRenderer>(root, "second")->enabled()) << "a placed item is consumed";
}

// A miss goes home, or stays where it was let go; a round test measures the distance.
TEST_F(FamiliesTest, DragItemMissesGoHomeOrStay) {
  GameObject& root = Load(R"(
name: root
children:
  - {name: spot, at: [0, 4]}
  - name: homing
    at: [-3, -5]
    turn: 30
    BoxCollider2D: {size: [1, 1]}
    TouchSpriteRenderer: {}
    DragItem_H: {touch: homing, trfDrop: spot, hitShape: Round, distance: 1}
  - name: staying
    at: [3, -5]
    BoxCollider2D: {size: [1, 1]}
    TouchSpriteRenderer: {}
    DragItem_H: {touch: staying, trfDrop: spot, hitShape: Round, distance: 1, miss: StayWhereReleased}
)");
  DropExactly(root, "homing", {-3, -5}, {0.8f, 4.8f});  // 1.13 away: outside the disc
  Seconds(0.3f);
  EXPECT_NEAR(At(root, "homing").x, -3, 1e-3);
  EXPECT_NEAR(At(root, "homing").y, -5, 1e-3);
  EXPECT_NEAR(root.Find("homing")->transform().eulerAngles().z, 30, 0.1);

  DropExactly(root, "staying", {3, -5}, {2, 0});
  Seconds(0.3f);
  EXPECT_NEAR(At(root, "staying").x, 2, 1e-3);
  DropExactly(root, "staying", {2, 0}, {0, 5});  // 1.0 away: on the edge of the disc
  EXPECT_TRUE(Get<DragItem_H>(root, "staying")->placed());
}

// The lifted variant is held a unit above the finger; z decays towards 0 unless kept.
TEST_F(FamiliesTest, DragItemFollowsTheFingerLiftedOrNot) {
  GameObject& root = Load(R"(
name: root
children:
  - name: flower
    at: [0, -5, 3]
    BoxCollider2D: {size: [1, 1]}
    TouchSpriteRenderer: {}
    DragItem_H: {touch: flower, lifted: true, trfDrop: flower}
)");
  Press({0, -5});
  MoveTo({2, 0}, 20);
  const Vec3 at = At(root, "flower");
  EXPECT_NEAR(at.x, 2, 0.01);
  EXPECT_NEAR(at.y, 1, 0.01);
  EXPECT_NEAR(at.z, 0, 0.01);
  Release({2, 0});
}

// A zone drop measures the release against the zone's centre alone, inclusive of its radius, and
// takes the first free target of the list, however far from the release it lies; with every
// target taken the item goes home; without a zone it stays where it was let go.
TEST_F(FamiliesTest, DragItemIntoAZoneTakesTheFirstFreeTarget) {
  GameObject& root = Load(R"(
name: root
children:
  - {name: zone, at: [0, 3]}
  - {name: far, at: [4, 7], TransformTargetDrop: {}}
  - {name: other, at: [-4, 7], TransformTargetDrop: {}}
  - name: a
    at: [-3, -5]
    BoxCollider2D: {size: [1, 1]}
    TouchSpriteRenderer: {}
    DragItem_H: {touch: a, trfDrop: zone, trfDrops: [far, other], zoneDrop: true, hitShape: Round, distance: 1.5}
  - name: b
    at: [0, -5]
    BoxCollider2D: {size: [1, 1]}
    TouchSpriteRenderer: {}
    DragItem_H: {touch: b, trfDrop: zone, trfDrops: [far, other], zoneDrop: true, hitShape: Round, distance: 1.5}
  - name: c
    at: [3, -5]
    BoxCollider2D: {size: [1, 1]}
    TouchSpriteRenderer: {}
    DragItem_H: {touch: c, trfDrop: zone, trfDrops: [far, other], zoneDrop: true, hitShape: Round, distance: 1.5}
  - name: d
    at: [3, -8]
    BoxCollider2D: {size: [1, 1]}
    TouchSpriteRenderer: {}
    DragItem_H: {touch: d, trfDrops: [far, other], zoneDrop: true, hitShape: Round, distance: 1.5}
)");
  DropExactly(root, "a", {-3, -5}, {0.9f, 4.2f});  // 1.5 from the zone's centre: inside
  EXPECT_EQ(Get<DragItem_H>(root, "a")->placedOn(), &root.Find("far")->transform());

  DropExactly(root, "b", {0, -5}, {4, 7});  // on the taken target but outside the zone: a miss
  EXPECT_FALSE(Get<DragItem_H>(root, "b")->placed());
  Seconds(0.3f);
  DropExactly(root, "b", {0, -5}, {0, 3.5f});
  EXPECT_EQ(Get<DragItem_H>(root, "b")->placedOn(), &root.Find("other")->transform());

  DropExactly(root, "c", {3, -5}, {0, 3});  // every target taken
  EXPECT_FALSE(Get<DragItem_H>(root, "c")->placed());
  Seconds(0.3f);
  EXPECT_NEAR(At(root, "c").x, 3, 1e-3);
  EXPECT_NEAR(At(root, "c").y, -5, 1e-3);

  DropExactly(root, "d", {3, -8}, {-1, 0});
  Seconds(0.3f);
  EXPECT_FALSE(Get<DragItem_H>(root, "d")->placed());
  EXPECT_NEAR(At(root, "d").x, -1, 1e-3);
  EXPECT_NEAR(At(root, "d").y, 0, 1e-3);
}

// A target's look stays hidden until it is filled, and a target filled before its own start
// (its object shown late) keeps it.
TEST_F(FamiliesTest, TargetLookShowsOnceFilled) {
  GameObject& root = Load(R"(
name: root
children:
  - name: slot
    TransformTargetDrop: {}
    TransformTargetPhase_H: {_trfItems: [slot/look, slot/shine]}
    children: [{name: look}, {name: shine}]
  - name: late
    active: false
    TransformTargetDrop: {}
    TransformTargetPhase_H: {_trfItems: [late/look]}
    children: [{name: look}]
)");
  EXPECT_FALSE(Shown(root, "slot/look"));
  EXPECT_FALSE(Shown(root, "slot/shine"));
  Get<TransformTargetPhase_H>(root, "slot")->SetActiveItem();
  EXPECT_TRUE(Shown(root, "slot/look"));
  EXPECT_TRUE(Shown(root, "slot/shine"));

  auto* late = root.Find("late")->GetComponent<TransformTargetPhase_H>();
  late->SetActiveItem();
  root.Find("late")->SetActive(true);
  Steps(2);
  EXPECT_TRUE(Shown(root, "late/look"));
}

// An item on its own collider drops drags and releases under a freeze as well as presses; a release
// it dropped after its press went through lands when play goes on.
TEST_F(FamiliesTest, DragItemOnItsColliderLandsAReleaseHeldUnderAFreeze) {
  auto* manager = Make("levels")->AddComponent<LevelManager>();
  GameObject& root = Load(R"(
name: root
children:
  - {name: zone, at: [0, 3], TransformTargetDrop: {}}
  - name: item
    at: [0, -5]
    BoxCollider2D: {size: [1, 1]}
    DragItem_H: {trfDrop: zone, hitShape: Round, distance: 1, pressSeconds: 0.2, keepZ: true}
)");
  auto* item = Get<DragItem_H>(root, "item");
  Count(item);
  Press({0, -5});
  MoveTo({0, 3}, 40);
  manager->PendingGame = true;
  MoveTo({3, -2}, 20);
  EXPECT_NEAR(At(root, "item").y, 3, 0.05) << "no drag while frozen";
  Release({3, -2});
  Steps(20);
  EXPECT_TRUE(item->held());
  EXPECT_FALSE(Reported(item));
  manager->PendingGame = false;
  Seconds(0.3f);
  EXPECT_TRUE(Reported(item)) << "the held release placed it";
  EXPECT_NEAR(root.Find("item")->transform().localScale().x, 1, 1e-3);
}

// With ColliderOnArrival the collider goes off only once the placing move (`placeSeconds`) has
// ended, and until then the placed item can be taken again.
TEST_F(FamiliesTest, DragItemColliderGoesOffOnArrival) {
  GameObject& root = Load(R"(
name: root
children:
  - {name: spot, at: [0, 4]}
  - name: part
    at: [-3, -5]
    BoxCollider2D: {size: [1, 1]}
    TouchSpriteRenderer: {}
    DragItem_H: {touch: part, col: part, trfDrop: spot, consume: ColliderOnArrival, placeSeconds: 0.3}
  - name: other
    at: [3, -5]
    BoxCollider2D: {size: [1, 1]}
    TouchSpriteRenderer: {}
    DragItem_H: {touch: other, col: other, trfDrop: spot, consume: ColliderOnArrival, placeSeconds: 0.3}
)");
  auto* part = Get<DragItem_H>(root, "part");
  auto* col = Get<Collider2D>(root, "part");
  Count(part);
  DropExactly(root, "part", {-3, -5}, {0.4f, 3.6f});
  EXPECT_TRUE(part->placed());
  EXPECT_TRUE(Reported(part));
  Seconds(0.25f);
  EXPECT_TRUE(col->enabled()) << "still moving onto the target";
  EXPECT_TRUE(Get<TouchSpriteRenderer>(root, "part")->enabled()) << "the touch source is never consumed";
  EXPECT_GT(glm::length(Vec2(At(root, "part")) - Vec2(0, 4)), 0.001f);
  Seconds(0.1f);
  EXPECT_FALSE(col->enabled());
  EXPECT_NEAR(At(root, "part").x, 0, 1e-4);
  EXPECT_NEAR(At(root, "part").y, 4, 1e-4);

  auto* other = Get<DragItem_H>(root, "other");
  DropExactly(root, "other", {3, -5}, {0, 4});
  Seconds(0.1f);
  Get<TouchSpriteRenderer>(root, "other")->eventOnMouseDown.Raise();
  EXPECT_TRUE(other->held()) << "taken again while it moves";
  Release(root, "other");
}

// A member with its own gate on the target and its own resting point, that hears when the
// placing move has ended.
class GatedRestingItem : public DragItem_H {
 public:
  DESCRIBE(GatedRestingItem, DragItem_H)

  bool open = false;
  Ref<Transform> rest;
  int settled = 0;

 protected:
  bool Accepts(const Transform& /*target*/) const override { return open; }
  Vec3 PlacePoint(const Transform& /*target*/) const override { return rest->position(); }
  void OnSettled() override { ++settled; }
};

// A target in range that does not accept the item now is a miss; once it does, the item moves
// over `placeSeconds` to where the member rests it, and the member hears when it gets there.
TEST_F(FamiliesTest, DragItemHooksGateTheTargetAndPlaceTheItem) {
  GameObject& root = Load(R"(
name: root
children:
  - {name: spot, at: [2, 2]}
  - {name: rest, at: [3, 4]}
  - name: toy
    at: [-3, -5]
    BoxCollider2D: {size: [1, 1]}
    TouchSpriteRenderer: {}
    GatedRestingItem: {touch: toy, trfDrop: spot, placeSeconds: 0.5}
)");
  auto* toy = Get<GatedRestingItem>(root, "toy");
  toy->rest = &root.Find("rest")->transform();
  DropExactly(root, "toy", {-3, -5}, {2, 2});
  EXPECT_FALSE(toy->placed()) << "the target does not take it yet";
  Seconds(0.3f);
  EXPECT_NEAR(At(root, "toy").x, -3, 1e-3) << "home again";

  toy->open = true;
  DropExactly(root, "toy", {-3, -5}, {2, 2});
  EXPECT_TRUE(toy->placed());
  Seconds(0.3f);
  EXPECT_EQ(toy->settled, 0) << "still on its way after 0.3 s";
  Seconds(0.3f);
  EXPECT_EQ(toy->settled, 1);
  EXPECT_NEAR(At(root, "toy").x, 3, 1e-3);
  EXPECT_NEAR(At(root, "toy").y, 4, 1e-3);
}

class ToolTest : public FamiliesTest {
 protected:
  GameObject& LoadTool(const std::string& tool) {
    return Load(R"(
name: root
children:
  - {name: lid, at: [4, 8], BoxCollider2D: {size: [1, 1]}, TouchSpriteRenderer: {}}
  - {name: dirt, at: [0, 2], ScratchLayer: {brushSize: 1.5}, ScratchProgress: {}}
  - name: tool
    at: [0, -6]
    BoxCollider2D: {size: [1, 1]}
    TouchSpriteRenderer: {}
    )" + tool + "\n");
  }
  void Shape(GameObject& root) {
    ScratchShape shape;
    shape.min = {-1, -1};
    shape.max = {1, 1};
    Get<ScratchLayer>(root, "dirt")->SetShape(shape);
  }
  void Scrub() {
    for (float y = 1.0f; y <= 3.01f; y += 0.4f) {
      MoveTo({-1.3f, y}, 3);
      MoveTo({1.3f, y}, 3);
    }
  }
};

// A tool used before its gate is met goes home and draws the wrong-move reaction, even when it
// never moved; the reaction is the level's (angry face, or a lost life).
TEST_F(ToolTest, UnmetGateAtReleaseIsAWrongMove) {
  auto* face = Make("face")->AddComponent<EmojiControl>();
  GameObject& root = LoadTool("TouchTool: {touch: tool, touchRequirment: [lid]}");
  Tap({0, -6});
  EXPECT_TRUE(face->IsAngry);
  EXPECT_FALSE(Get<TouchTool>(root, "tool")->finished());
  EXPECT_NEAR(At(root, "tool").y, -6, 1e-3);

  engine().Destroy(&root);
  Steps(1);
  LoadTool("TouchTool: {touch: tool, touchRequirment: [lid], wrongMove: ReduceLive}");
  const int before = wrongMoves;
  Tap({0, -6});
  EXPECT_EQ(wrongMoves, before + 1);
}

// A member that may not be taken up now (its own state says so) ignores the press and the drag
// and release that follow: it neither moves, nor works, nor finishes.
class LockedTool : public TouchTool {
 public:
  DESCRIBE(LockedTool, TouchTool, Optional(locked))
  bool locked = true;
  int releases = 0;

 protected:
  bool CanHold() const override { return !locked; }
  void OnReleased() override { ++releases; }
};

TEST_F(ToolTest, APressTheToolRefusesIsIgnoredToTheRelease) {
  GameObject& root = LoadTool("LockedTool: {touch: tool}");
  auto* tool = Get<LockedTool>(root, "tool");
  Drag({0, -6}, {2, -2});
  EXPECT_FALSE(tool->held());
  EXPECT_EQ(tool->releases, 0);
  EXPECT_NEAR(At(root, "tool").x, 0, 1e-3) << "a refused press carries nothing";

  tool->locked = false;
  Press({0, -6});
  EXPECT_TRUE(tool->held());
  tool->locked = true;  // a hold already taken ends as usual
  MoveTo({2, -2}, 30);
  Release({2, -2});
  EXPECT_EQ(tool->releases, 1);
  EXPECT_FALSE(tool->held());
}

// A wipe crosses its threshold while held and finishes only when it is let go; a tap on a
// surface never wiped finishes nothing, since a wipe's progress starts at 0.
TEST_F(ToolTest, ScratchToolFinishesAtTheReleaseAfterItsThreshold) {
  GameObject& root = LoadTool(
      "ScratchTool: {touch: tool, scratchCard: dirt, eraseProgress: dirt, progressClean: 0.9, trfCleaned: dirt, "
      "setupDelay: -1}");
  Shape(root);
  auto* tool = Get<ScratchTool>(root, "tool");
  auto* dirt = Get<ScratchLayer>(root, "dirt");
  Count(tool);
  // A tap quick enough to come and go within one frame takes no stroke, so the surface never
  // reports: the tool is judged on its starting progress alone.
  Pointer(platform::EventKind::PointerDown, {0, -6}, 0);
  Pointer(platform::EventKind::PointerUp, {0, -6}, 1);
  EXPECT_EQ(dirt->changeCount(), 0u);
  Tap({0, -6});
  Seconds(0.3f);
  EXPECT_FALSE(tool->finished()) << "a tap is not a wipe";
  EXPECT_FALSE(dirt->IsAction);

  Press({0, -6});
  EXPECT_TRUE(dirt->IsAction);
  Scrub();
  EXPECT_GE(tool->progress, 0.9f);
  EXPECT_FALSE(tool->finished());
  Release({1.3f, 3});
  EXPECT_TRUE(tool->finished());
  EXPECT_FALSE(dirt->IsAction);
  EXPECT_FALSE(Shown(root, "dirt"));
  EXPECT_FALSE(Get<TouchSpriteRenderer>(root, "tool")->enabled());
}

// A painting tool's surface is filled by the delayed set-up (real time); until then its progress
// stands at 1 whatever the bare surface reports, and a release cannot finish it.
TEST_F(ToolTest, RestoreToolWaitsForItsSetUp) {
  GameObject& root = LoadTool(
      "ScratchTool: {touch: tool, scratchCard: dirt, eraseProgress: dirt, mode: Restore, progressClean: 0.1, "
      "setupDelay: 1}");
  Shape(root);
  auto* tool = Get<ScratchTool>(root, "tool");
  Tap({0, -6});
  EXPECT_FALSE(tool->finished());
  EXPECT_EQ(tool->progress, 1.0f);
  Seconds(1.1f);
  EXPECT_EQ(Get<ScratchLayer>(root, "dirt")->mode, ScratchMode::Restore);
  EXPECT_NEAR(tool->progress, 1.0f, 1e-4) << "filled and reported at once";
  Press({0, -6});
  Scrub();
  Release({1.3f, 3});
  EXPECT_TRUE(tool->finished());
}

class MaskPainterTest : public FamiliesTest {
 protected:
  // A 4 x 4 unit surface at the origin and a cloth, both at scale 1 under the root.
  MaskPainter* LoadPainter(GameObject*& cloth) {
    GameObject* peel = Make("peel");
    auto* sprite = peel->AddComponent<SpriteRenderer>();
    sprite->sprite = Sprite::Create(std::make_shared<Texture>(100, 100, Color::White()));  // 1 x 1 unit
    peel->transform().SetLocalScale({4, 4, 1});
    cloth = Make("cloth");
    auto* painter = peel->AddComponent<MaskPainter>();
    painter->dirtRenderer = sprite;
    painter->cloth = &cloth->transform();
    painter->threshold = 0.99f;
    Steps(1);
    return painter;
  }
};

// The painter paints while its tool works inside the surface, stops at once outside it and goes
// on when the tool comes back; a disc at the edge is clamped and its pixels count once.
TEST_F(MaskPainterTest, PaintsOnlyInsideTheSurfaceAndCountsEachPixelOnce) {
  GameObject* cloth = nullptr;
  MaskPainter* painter = LoadPainter(cloth);
  ASSERT_TRUE(painter->texture());
  EXPECT_EQ(painter->totalPixels, 1024 * 1024);
  EXPECT_EQ(painter->cleanPixels, 0);

  painter->toolWorking = true;
  Steps(1);
  const int first = painter->cleanPixels;
  EXPECT_GT(first, 30000) << "a disc of radius 102 flips about 32,700 pixels";
  Steps(3);
  EXPECT_EQ(painter->cleanPixels, first) << "painting the same place again counts nothing";

  cloth->transform().SetLocalPosition({5, 0, 0});  // outside the surface's bounds
  Steps(2);
  EXPECT_EQ(painter->cleanPixels, first);
  cloth->transform().SetLocalPosition({1, 1, 0});
  Steps(1);
  EXPECT_GT(painter->cleanPixels, first);

  // At the corner every offset beyond the edge lands on an edge pixel: each counts once.
  const int before = painter->cleanPixels;
  const int flipped = painter->PaintDisc(1023, 1023);
  EXPECT_EQ(painter->cleanPixels, before + flipped);
  EXPECT_EQ(painter->PaintDisc(1023, 1023), 0);
  EXPECT_GT(flipped, 0);
  EXPECT_LT(flipped, 32700 / 4 + 300);

  painter->Clear();
  EXPECT_EQ(painter->cleanPixels, 0);
  EXPECT_EQ(painter->texture()->Pixels()[0], (Rgba8{0, 0, 0, 255}));
}

// A tracker whose list is already empty ends on the first report; one with an effect shows it and
// reports a second of game time later, once.
TEST_F(FamiliesTest, TrackerEndsWhenItsListEmpties) {
  auto* a = Make("a")->AddComponent<ItemGame>();
  auto* b = Make("b")->AddComponent<ItemGame>();
  auto* tracker = Make("tracker")->AddComponent<Tracker>();
  GameObject* effect = Make("effect");
  effect->SetActive(false);
  tracker->itemGames = {a, b};
  tracker->ending = TrackerEnding::EffectThenDoneLevel;
  tracker->effect = &effect->transform();
  Count(tracker);
  Steps(1);
  tracker->RemoveItem(a);
  EXPECT_FALSE(effect->activeSelf());
  tracker->RemoveItem(b);
  tracker->RemoveItem(b);
  EXPECT_TRUE(effect->activeSelf());
  Seconds(0.9f);
  EXPECT_FALSE(Reported(tracker));
  Seconds(0.2f);
  EXPECT_TRUE(Reported(tracker));

  auto* empty = Make("empty")->AddComponent<Tracker>();
  Count(empty);
  Steps(1);
  empty->RemoveItem(a);
  EXPECT_TRUE(Reported(empty));
}

class PayOffTracker : public Tracker {
 public:
  DESCRIBE(PayOffTracker, Tracker)
  void DoneLevel() override {
    Tracker::DoneLevel();
    ++payOffs;
  }
  int payOffs = 0;
};

// A member's pay-off follows the report whichever way it comes: at once, or by the call by name a
// second of game time later, which waits while the game's clock stands still.
TEST_F(FamiliesTest, TrackerReportsThroughTheMembersDoneLevel) {
  auto* a = Make("a")->AddComponent<ItemGame>();
  auto* now = Make("now")->AddComponent<PayOffTracker>();
  auto* later = Make("later")->AddComponent<PayOffTracker>();
  later->ending = TrackerEnding::EffectThenDoneLevel;
  Count(now);
  Count(later);
  Steps(1);
  now->RemoveItem(a);
  EXPECT_EQ(now->payOffs, 1);
  EXPECT_TRUE(Reported(now));

  later->RemoveItem(a);
  engine().SetTimeScale(0);
  Seconds(2);
  EXPECT_EQ(later->payOffs, 0) << "game time stood still";
  engine().SetTimeScale(1);
  Seconds(1.05f);
  EXPECT_EQ(later->payOffs, 1);
  EXPECT_TRUE(Reported(later));
}

class TestPanels : public PhasePanels<TestPanels> {
 public:
  DESCRIBE(TestPanels, PhasePanels<TestPanels>)
};

// The controller is published from its wake and reads empty once it is destroyed; a slide takes
// the finished panel out and the next one to x 0 over a second.
TEST_F(FamiliesTest, PhasePanelsPublishAndSlide) {
  GameObject* one = Make("one");
  GameObject* two = Make("two");
  two->transform().SetPosition({14.5f, 0, 0});
  auto* panels = Make("panels")->AddComponent<TestPanels>();
  EXPECT_EQ(TestPanels::Instance.get(), panels);
  panels->SlidePhases(one->transform(), two->transform());
  Seconds(1.05f);
  EXPECT_NEAR(one->transform().position().x, PhasePanelController::kSlideOutX, 1e-3);
  EXPECT_NEAR(two->transform().position().x, 0, 1e-3);
  engine().Destroy(&panels->gameObject());
  Steps(1);
  EXPECT_FALSE(TestPanels::Instance);
}

}  // namespace
}  // namespace oj::test

namespace oj::test {
namespace {

// A drop zone centred on its target takes an item within its half-size of what the target
// draws, whatever the item's touch size; one centred on a target that draws nothing is refused
// when the scene loads.
TEST_F(FamiliesTest, CentredDropZonesFollowWhatTheTargetDraws) {
  GameObject& root = Load(R"(
name: root
children:
  - name: hollow
    at: [1, 3]
  - name: cup
    at: [-3, -5]
    BoxCollider2D: {size: [3, 1]}
    TouchSpriteRenderer: {}
    DragDropNormal: {touch: ., trfDrop: hollow, dropZone: [0.5, 0.5], localPositionDrop: [1, 3, 0], IsMoveBegin: true}
)",
                          false);
  // The hollow draws a 1 x 1 sprite whose middle sits 0.25 above its pivot.
  auto* look = root.Find("hollow")->AddComponent<SpriteRenderer>();
  look->sprite = Sprite::Create(std::make_shared<Texture>(100, 100, Color::White()), {0.5f, 0.25f});
  Steps(1);
  auto* cup = Get<ItemGame>(root, "cup");
  Count(cup);
  DropExactly(root, "cup", {-3, -5}, {1.5f, 2.7f});  // 0.55 below the drawn middle
  EXPECT_FALSE(Reported(cup));
  Seconds(0.3f);
  DropExactly(root, "cup", {-3, -5}, {1.5f, 3.75f});  // exactly at the zone's corner
  EXPECT_TRUE(Reported(cup));

  ExpectErrors();
  Load(R"(
name: bare
children:
  - {name: spot, at: [0, 0]}
  - name: mug
    BoxCollider2D: {}
    TouchSpriteRenderer: {}
    DragDropNormal: {touch: ., trfDrop: spot, dropZone: [1, 1]}
)");
  ASSERT_FALSE(console().Errors().empty());
  EXPECT_NE(console().Errors().front().find("draws no sprite"), std::string::npos);
}

}  // namespace
}  // namespace oj::test
