/*
 * Runs 2D physics frame by frame and checks contact callbacks, the link between bodies and
 * transforms, hinge joints and overlap queries. Objects are built in code with Box or Make, or
 * from YAML in the last test, and Steps advances the engine. ContactLog components write what they
 * hear into one journal owned by the fixture, so its order is the order of the callbacks across
 * objects. The overlap queries and bounds are read without a step, straight after the transforms
 * change.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/content/scene_loader.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/physics/contact_handler_2d.h"
#include "engine/physics/hinge_joint_2d.h"
#include "engine/physics/physics_2d.h"
#include "engine/physics/polygon_collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "tests/support/engine_fixture.h"

namespace oj {
namespace {

// Notes every callback as "<object> enter <other>" and so on.
class ContactLog : public Behaviour, public ContactHandler2D {
  DESCRIBE(ContactLog, Behaviour)

  void OnTriggerEnter2D(Collider2D& other) override { Note("enter", other); }
  // Stays are counted apart from the journal, since a line for each frame of overlap would upset
  // the tests that compare its exact size.
  void OnTriggerStay2D(Collider2D&) override { ++stays; }
  void OnTriggerExit2D(Collider2D& other) override { Note("exit", other); }
  void OnCollisionEnter2D(const Collision2D& c) override {
    Note("hit", *c.other);
    lastNormal = c.normal;
  }
  void OnCollisionExit2D(const Collision2D& c) override { Note("part", *c.other); }

  // The journal pointer is used unchecked, so it must be set before the first contact. The other
  // object's name is read during the call, so that object must still exist when an exit is raised.
  void Note(const char* what, Collider2D& other) {
    journal->push_back(gameObject().name() + " " + what + " " + other.gameObject().name());
  }

  // Not owned: the fixture's Log points it at the vector that the test's logs share.
  std::vector<std::string>* journal = nullptr;
  int stays = 0;
  Vec2 lastNormal{0, 0};
};

// Slides its object along x by a fixed amount every frame, as a tween would.
class Slide : public Behaviour {
  DESCRIBE(Slide, Behaviour)
  void Update() override { transform().SetPosition(transform().position() + Vec3(perFrame, 0, 0)); }
  // A distance per frame, not per second, so a position follows from the number of steps alone.
  float perFrame = 0.25f;
};

// Stands in for a faulty script: the exception leaves the callback and has to be dealt with by the
// engine.
class Thrower : public Behaviour, public ContactHandler2D {
  DESCRIBE(Thrower, Behaviour)
  void OnTriggerEnter2D(Collider2D&) override { throw std::runtime_error("boom"); }
};

class PhysicsTest : public test::EngineTest {
 protected:
  // Adds no rigid body, so the object stays where its transform puts it. Size and trigger flag are
  // set after AddComponent and still count, because they are in place before the next step or
  // query.
  GameObject* Box(const std::string& name, Vec2 at, Vec2 size, bool trigger = false) {
    GameObject* o = Make(name);
    o->transform().SetPosition(Vec3(at, 0));
    auto* box = o->AddComponent<BoxCollider2D>();
    box->size = size;
    box->isTrigger = trigger;
    return o;
  }
  // Wires the new log to the fixture's journal at once, so that it is ready before a step can
  // raise a contact.
  ContactLog* Log(GameObject* o) {
    auto* log = o->AddComponent<ContactLog>();
    log->journal = &journal;
    return log;
  }
  Physics2D& physics() { return engine().system<Physics2D>(); }
  std::vector<std::string> journal;
};

TEST_F(PhysicsTest, TriggerEnterAndExitForAnObjectMovedByItsTransform) {
  GameObject* slot = Box("slot", {0, 0}, {1, 1}, true);
  Log(slot);
  GameObject* item = Box("item", {-3, 0}, {1, 1});
  Log(item);
  item->AddComponent<Slide>();  // no rigid body anywhere: moved only by its transform
  // Both boxes are one unit wide, so they overlap while their centres are less than 1 apart; near
  // x = -2.75 the item is still clear of the slot.
  Steps(1);
  EXPECT_TRUE(journal.empty());
  Steps(12);  // 0.25 a frame: overlaps from about x = -2 to x = 2
  // By now the item has moved about 13 * 0.25 = 3.25, to about x = 0.25, inside the slot. The
  // check stops the test before the journal is indexed if the entries are missing.
  ASSERT_GE(journal.size(), 2u);
  EXPECT_EQ(journal[0], "slot enter item");
  EXPECT_EQ(journal[1], "item enter slot");
  Steps(20);
  ASSERT_EQ(journal.size(), 4u);
  EXPECT_EQ(journal[2], "slot exit item");
  EXPECT_EQ(journal[3], "item exit slot");
  // The overlap lasts 2 units, or about 8 frames at 0.25 each; the bound leaves some slack for the
  // frames of entry and exit.
  EXPECT_GT(slot->GetComponent<ContactLog>()->stays, 5);
}

TEST_F(PhysicsTest, EnablingAColliderAroundAnotherEntersAndDisablingItExitsAtOnce) {
  // The item lies wholly inside the zone, so the overlap has to be found without the two outlines
  // crossing.
  GameObject* item = Box("item", {0.2f, 0.1f}, {0.5f, 0.5f});
  Log(item);
  GameObject* zone = Box("zone", {0, 0}, {3, 3}, true);
  auto* zoneBox = zone->GetComponent<BoxCollider2D>();
  zoneBox->SetEnabled(false);
  Steps(2);
  EXPECT_TRUE(journal.empty());

  zoneBox->SetEnabled(true);
  // An enter waits for the next step, unlike the exit below, which is raised inside SetEnabled.
  Steps(1);
  EXPECT_EQ(journal, (std::vector<std::string>{"item enter zone"}));

  zoneBox->SetEnabled(false);  // the exit comes inside the call, while the zone still exists
  EXPECT_EQ(journal.back(), "item exit zone");
  Steps(3);
  // The exit already raised must not come a second time from the steps that follow.
  EXPECT_EQ(journal.size(), 2u);

  // Hiding the item's object stops its collider too; nothing is heard by a hidden object.
  zoneBox->SetEnabled(true);
  Steps(1);
  item->SetActive(false);
  // The third entry is the new enter. The exit caused by hiding the item would go to the item's
  // own log, which is hidden too, so the count stays at 3 now and after more steps.
  EXPECT_EQ(journal.size(), 3u);
  Steps(2);
  EXPECT_EQ(journal.size(), 3u);
}

TEST_F(PhysicsTest, DestroyingAnObjectRaisesTheOtherSidesExit) {
  GameObject* zone = Box("zone", {0, 0}, {2, 2}, true);
  Log(zone);
  GameObject* item = Box("item", {0, 0}, {1, 1});
  Steps(1);
  engine().Destroy(item);
  Steps(1);
  // The log sits on the zone, the survivor, and its exit line still holds the name of the
  // destroyed item.
  EXPECT_EQ(journal, (std::vector<std::string>{"zone enter item", "zone exit item"}));
}

TEST_F(PhysicsTest, FastFallingAndMovedBodiesDoNotPassThroughAThinFloor) {
  // The floor's top is at y = 0.01. Floor and ball together are 0.52 deep, far less than the ball
  // covers in a frame, so testing end positions alone would miss the contact.
  Box("floor", {0, 0}, {10, 0.02f});
  GameObject* ball = Make("ball");
  ball->transform().SetPosition({0, 6, 0});
  ball->AddComponent<CircleCollider2D>()->radius = 0.25f;
  auto* body = ball->AddComponent<Rigidbody2D>();
  body->collisionDetection = CollisionDetectionMode2D::Discrete;  // swept against static bodies anyway
  body->SetVelocity({0, -110});                                   // about 1.8 units a frame
  Log(ball);
  Steps(90);
  // At rest the centre is one radius above the floor's top, 0.01 + 0.25 = 0.26, which these two
  // bounds enclose.
  EXPECT_GT(ball->transform().position().y, 0.2f);
  EXPECT_LT(ball->transform().position().y, 0.35f);
  ASSERT_FALSE(journal.empty());
  EXPECT_EQ(journal[0], "ball hit floor");
  EXPECT_GT(ball->GetComponent<ContactLog>()->lastNormal.y, 0.9f) << "the normal pushes the ball up";

  // A body moved by MovePosition is swept too: a move from above to below the floor stops on it.
  GameObject* puck = Make("puck");
  puck->transform().SetPosition({3, 0.9f, 0});
  puck->AddComponent<BoxCollider2D>()->size = {0.4f, 0.4f};
  auto* pb = puck->AddComponent<Rigidbody2D>();
  // Without gravity, MovePosition is the one thing that drives the puck down.
  pb->gravityScale = 0;
  Steps(1);
  pb->MovePosition({3, -0.9f});
  Steps(1);
  // Stopped on the floor, the puck's centre is near 0.01 + 0.2 = 0.21; had it passed through, it
  // would be at -0.9.
  EXPECT_GT(puck->transform().position().y, 0.1f);
  EXPECT_NEAR(pb->velocity().y, 0, 1e-3f) << "a move leaves the body's own velocity as it was";
}

TEST_F(PhysicsTest, BodiesAndTransformsFollowEachOther) {
  GameObject* crate = Make("crate");
  crate->transform().SetPosition({1, 5, 0.5f});
  crate->AddComponent<BoxCollider2D>();
  auto* body = crate->AddComponent<Rigidbody2D>();
  Steps(30);
  Vec3 p = crate->transform().position();
  EXPECT_LT(p.y, 4.0f) << "a dynamic body falls and writes its pose back";
  EXPECT_FLOAT_EQ(p.z, 0.5f) << "z is the transform's own";
  EXPECT_NEAR(body->position().y, p.y, 1e-4f);

  crate->transform().SetPosition({-2, 8, 0.5f});  // a script teleports it
  Steps(1);
  EXPECT_NEAR(body->position().x, -2, 1e-4f);
  // The body keeps falling after the teleport, so the bound leaves room for one frame of fall
  // below 8.
  EXPECT_GT(body->position().y, 7.5f);

  body->bodyType = RigidbodyType2D::Kinematic;  // a field set by a script reaches the body
  // A kinematic body ignores gravity but still moves by its velocity, so the speed gained in the
  // fall must be cleared for it to stand still.
  body->SetVelocity({0, 0});
  float y = crate->transform().position().y;
  Steps(10);
  EXPECT_FLOAT_EQ(crate->transform().position().y, y);
  body->SetVelocity({6, 0});
  Steps(10);
  // Ten frames at 60 a second are a sixth of a second, so 6 units a second carry it 1 unit, from
  // -2 to -1.
  EXPECT_NEAR(crate->transform().position().x, -1, 0.02f);
}

TEST_F(PhysicsTest, HingeJointMadeAtRunTimeKeepsItsLength) {
  // A pin made of a static body, and a bar hanging off it, both added by code.
  GameObject* pin = Make("pin");
  pin->AddComponent<Rigidbody2D>()->bodyType = RigidbodyType2D::Static;
  GameObject* bar = Make("bar");
  bar->transform().SetPosition({2, 0, 0});
  bar->AddComponent<BoxCollider2D>()->size = {0.4f, 0.4f};
  bar->AddComponent<Rigidbody2D>();
  auto* hinge = bar->AddComponent<HingeJoint2D>();
  hinge->connectedBody = pin->GetComponent<Rigidbody2D>();
  // The anchor is in the bar's own space: the bar stands at x = 2, so -2 lands on the pin at the
  // origin. The fields are set after AddComponent and take effect because no step has run yet.
  hinge->anchor = {-2, 0};  // at the pin
  float lowest = 0;
  for (int i = 0; i < 240; ++i) {
    Steps(1);
    Vec2 p(bar->transform().position());
    // The pin is at the origin, so the length of the bar's position is its distance from the pin.
    // The check is made in each frame, as a joint that stretched and recovered would pass a check
    // at the end.
    ASSERT_NEAR(glm::length(p), 2.0f, 0.03f) << "frame " << i;
    lowest = std::min(lowest, p.y);
  }
  EXPECT_TRUE(hinge->connected());
  EXPECT_LT(lowest, -1.9f) << "it swings down through the bottom";
  EXPECT_FLOAT_EQ(hinge->connectedAnchor.x, 0) << "the connected anchor was taken where the anchor was";

  // Limits hold it: a bar that may turn 30 degrees at most stays above the horizontal - 30.
  GameObject* door = Make("door");
  door->transform().SetPosition({10, 0, 0});
  door->AddComponent<BoxCollider2D>()->size = {2, 0.2f};
  door->AddComponent<Rigidbody2D>();
  auto* limited = door->AddComponent<HingeJoint2D>();
  // With no connectedBody the joint holds to a fixed point in the world, here x = 10 - 1 = 9.
  limited->anchor = {-1, 0};  // pinned to the world
  limited->useLimits = true;
  limited->lowerAngle = -30;
  limited->upperAngle = 30;
  Steps(120);
  // Gravity turns the free end clockwise, which is the negative direction, until the lower limit
  // stops it.
  EXPECT_NEAR(limited->jointAngle(), -30, 2);
}

TEST_F(PhysicsTest, OverlapQueries) {
  GameObject* back = Box("back", {0, 0}, {4, 4});
  // The depths decide which collider a point query returns: front at -1 comes before back at 2.
  back->transform().SetPosition({0, 0, 2});
  GameObject* front = Box("front", {1, 0}, {1, 1});
  front->transform().SetPosition({1, 0, -1});
  // Layer masks hold one bit for each layer, so 1 << 3 picks this object and ~(1 << 3) leaves it
  // out.
  front->layer = 3;
  GameObject* ring = Make("ring");
  ring->transform().SetPosition({-5, 0, 0});
  ring->AddComponent<CircleCollider2D>()->radius = 1;
  GameObject* wedge = Make("wedge");  // an L shape: not convex
  wedge->transform().SetPosition({5, 0, 0});
  wedge->AddComponent<PolygonCollider2D>()->points = {{0, 0}, {2, 0}, {2, 0.5f}, {0.5f, 0.5f}, {0.5f, 2}, {0, 2}};
  auto name = [](Collider2D* c) { return c ? c->gameObject().name() : std::string("-"); };

  // The queries run while this table is filled, before the objects are moved below. The ring's
  // centre is (-5, 0): (-5.7, 0.7) is 0.99 from it and inside, while (-5.9, 0.9) is 1.27 away
  // though still in its bounding square. The circle query reaches back's corner (2, 2), about 0.85
  // from its centre.
  struct Case {
    const char* what;
    Collider2D* got;
    std::string want;
  } cases[] = {
      {"point on both, smallest z wins", physics().OverlapPoint({1, 0}), "front"},
      {"point on the edge of front", physics().OverlapPoint({1.5f, 0.5f}), "front"},
      {"point on back only", physics().OverlapPoint({-1, -1}), "back"},
      {"point outside all", physics().OverlapPoint({3, 3}), "-"},
      {"layer mask skips front", physics().OverlapPoint({1, 0}, ~(1 << 3)), "back"},
      {"layer mask of front only", physics().OverlapPoint({1, 0}, 1 << 3), "front"},
      {"circle inside", physics().OverlapPoint({-5.7f, 0.7f}), "ring"},
      {"circle's box corner is outside", physics().OverlapPoint({-5.9f, 0.9f}), "-"},
      {"polygon arm", physics().OverlapPoint({6.5f, 0.25f}), "wedge"},
      {"polygon's notch is empty", physics().OverlapPoint({6, 1}), "-"},
      {"box query reaches the ring", physics().OverlapBox({-3.5f, 0}, {1.2f, 0.5f}), "ring"},
      {"turned box misses the ring", physics().OverlapBox({-2.6f, 1.4f}, {0.4f, 0.4f}, 45), "-"},
      {"circle query", physics().OverlapCircle({2.6f, 2.6f}, 1), "back"},
  };
  for (const Case& c : cases) EXPECT_EQ(name(c.got), c.want) << c.what;
  EXPECT_EQ(physics().OverlapPointAll({1, 0}).size(), 2u);

  // Moving, scaling and disabling reach the queries at once, without a physics step.
  front->transform().SetPosition({3, 3, -1});
  EXPECT_EQ(name(physics().OverlapPoint({3, 3})), "front");
  front->transform().SetLocalScale({0, 1, 1});
  EXPECT_EQ(name(physics().OverlapPoint({3, 3})), "-") << "a collider scaled to nothing hits nothing";
  // The width becomes 2, so the box spans x = 2 to 4 and holds 3.9, which the unscaled box, ending
  // at 3.5, would not.
  front->transform().SetLocalScale({-2, 1, 1});
  EXPECT_EQ(name(physics().OverlapPoint({3.9f, 3})), "front") << "a negative scale mirrors the box";
  front->GetComponent<BoxCollider2D>()->SetEnabled(false);
  EXPECT_EQ(name(physics().OverlapPoint({3.9f, 3})), "-");
  Steps(2);
}

TEST_F(PhysicsTest, BoundsFollowTheTransform) {
  GameObject* o = Box("o", {1, 2}, {2, 1});
  o->GetComponent<BoxCollider2D>()->offset = {0.5f, 0};
  o->transform().SetLocalScale({-1, 2, 1});
  // The offset is scaled with the box: the centre is 1 + 0.5 * -1 = 0.5 and the width 2, giving
  // -0.5 to 1.5. In y the height doubles to 2 around 2, giving 1 to 3.
  Bounds b = o->GetComponent<BoxCollider2D>()->bounds();
  EXPECT_NEAR(b.min().x, -0.5f, 1e-5f);
  EXPECT_NEAR(b.max().x, 1.5f, 1e-5f);
  EXPECT_NEAR(b.min().y, 1, 1e-5f);
  EXPECT_NEAR(b.max().y, 3, 1e-5f);
  o->transform().SetEulerAngles({0, 0, 90});
  // The scaled box is 2 by 2, so a quarter turn moves it but keeps both sizes.
  b = o->GetComponent<BoxCollider2D>()->bounds();
  EXPECT_NEAR(b.size().x, 2, 1e-4f);
  EXPECT_NEAR(b.size().y, 2, 1e-4f);
}

TEST_F(PhysicsTest, ExceptionInACallbackIsLoggedAndOthersStillHear) {
  ExpectErrors();
  GameObject* zone = Box("zone", {0, 0}, {2, 2}, true);
  // Thrower is added before the log, on the same object, so the enter has to get past the
  // exception to reach the journal.
  zone->AddComponent<Thrower>();
  Log(zone);
  Box("item", {0, 0}, {1, 1});
  Steps(1);
  EXPECT_EQ(journal, (std::vector<std::string>{"zone enter item"}));
  EXPECT_TRUE(console().Contains("zone (Thrower): OnTriggerEnter2D: boom"));
}

TEST_F(PhysicsTest, ContentSetsBodiesCollidersAndJoints) {
  // The weight's anchor lies at (1, 2) + (-1, 0) = (0, 2), right on the hook, so it should swing
  // at a distance of 1. The hook's collider is a trigger and does not push the weight away.
  GameObject& root = LoadObject(engine().activeScene(),
                                ParseYaml(R"(
name: rope
children:
  - {name: hook, at: [0, 2], Rigidbody2D: {bodyType: Static}, CircleCollider2D: {radius: 0.2, isTrigger: true}}
  - name: weight
    at: [1, 2]
    BoxCollider2D: {size: [0.5, 0.5], offset: [0, -0.25]}
    Rigidbody2D: {mass: 3, gravityScale: 2, collisionDetection: Discrete}
    HingeJoint2D: {connectedBody: ../hook, anchor: [-1, 0], autoConfigureConnectedAnchor: false}
)",
                                          "rope.yaml"),
                                ".");
  auto* hook = root.Find("hook")->GetComponent<Rigidbody2D>();
  auto* weight = root.Find("weight")->GetComponent<Rigidbody2D>();
  EXPECT_EQ(hook->bodyType, RigidbodyType2D::Static);
  EXPECT_EQ(weight->collisionDetection, CollisionDetectionMode2D::Discrete);
  // The path starts at the object that holds the joint, so "../hook" goes up to rope and down to
  // its sibling.
  EXPECT_EQ(root.Find("weight")->GetComponent<HingeJoint2D>()->connectedBody.get(), hook);
  Steps(60);
  EXPECT_NEAR(glm::distance(weight->position(), Vec2(0, 2)), 1, 0.03f);
  EXPECT_LT(weight->position().y, 1.5f);
  EXPECT_TRUE(root.Find("hook")->GetComponent<CircleCollider2D>()->isTrigger);
}

}  // namespace
}  // namespace oj
