// The window level: a pane goes into the first free opening whose catch box holds it, and only
// there; the watering can waters one plant at a time and cannot be lifted while it pours.
#include <gtest/gtest.h>

#include "engine/physics/box_collider_2d.h"
#include "game/kit/item/item_game.h"
#include "game/levels/level040/level40_multi_position.h"
#include "tests/kit/kit_fixture.h"

namespace oj {
namespace {

// Two openings whose catch boxes overlap round x 0.5, and a pane to the left of both.
constexpr const char* kWindow = R"(
name: house
children:
  - name: window
    children:
      - {name: open-1, at: [0, 2]}
      - {name: open-2, at: [1, 2]}
      - {name: fixed-1, at: [0, 2], active: false}
      - {name: fixed-2, at: [1, 2], active: false}
    Level40_MultiPosition: {trfOn: [window/open-1, window/open-2], trfOff: [window/fixed-1, window/fixed-2],
                            hixBox: [0.9, 0.95]}
  - name: pane
    at: [-3, -4]
    BoxCollider2D: {size: [1.5, 1.5]}
    TouchSpriteRenderer: {}
    Level40_Windown: {touch: ., multiPosition: window}
)";

// One plant, or two.
std::string Garden(bool twoPlants) {
  std::string yaml = R"(
name: garden
children:
  - {name: dry-1, at: [-2, 1]}
  - {name: wet-1, at: [-2, 1], active: false}
  - {name: dry-2, at: [2, 1]}
  - {name: wet-2, at: [2, 1], active: false}
  - name: can
    at: [2, -5]
    BoxCollider2D: {size: [1.5, 1.5]}
    TouchSpriteRenderer: {}
    Level40_BinhNuoc:
      clipPut: splash
      touch: .
      trfWater: can/stream
)";
  yaml += twoPlants ? "      trfOn: [dry-1, dry-2]\n      trfOff: [wet-1, wet-2]\n"
                    : "      trfOn: [dry-1]\n      trfOff: [wet-1]\n";
  yaml += "    children: [{name: stream, active: false}]\n";
  return yaml;
}

class Level040 : public test::KitTest {};

TEST_F(Level040, APaneFillsTheFirstFreeOpeningThatHoldsItAndStaysPutElsewhere) {
  GameObject& root = Load(kWindow);
  auto* pane = Get<ItemGame>(root, "pane");
  Count(pane);

  Drag({-3, -4}, {-2, 0});
  EXPECT_FALSE(Reported(pane));
  EXPECT_NEAR(At(root, "pane").x, -2, 0.05f) << "a missed pane lies where it was let go";
  EXPECT_NEAR(At(root, "pane").y, 0, 0.05f);

  Drag({-2, 0}, {0.5f, 2});  // inside both boxes
  EXPECT_TRUE(Reported(pane));
  EXPECT_FALSE(Shown(root, "pane"));
  EXPECT_TRUE(Shown(root, "window/fixed-1"));
  EXPECT_FALSE(Shown(root, "window/open-1"));
  EXPECT_FALSE(Shown(root, "window/fixed-2")) << "only the first in list order";
  EXPECT_TRUE(Shown(root, "window/open-2"));

  // The filled opening is gone from the lists: the same spot now finds the second one, and a
  // spot just outside its box finds nothing.
  auto* window = Get<Level40_MultiPosition>(root, "window");
  EXPECT_FALSE(window->Check({1.95f, 2, 0}));
  EXPECT_TRUE(window->Check({0.5f, 2, 0}));
  EXPECT_TRUE(Shown(root, "window/fixed-2"));
  EXPECT_FALSE(window->Check({1, 2, 0}));
}

TEST_F(Level040, TheCanPoursOncePerPlantAndCannotBeLiftedMeanwhile) {
  GameObject& root = Load(Garden(true));
  auto* can = Get<ItemGame>(root, "can");
  Count(can);
  auto* box = Get<BoxCollider2D>(root, "can");

  Drag({2, -5}, {-1.2f, 1.4f});  // within 1 x 0.5 of the first plant
  EXPECT_FALSE(box->enabled());
  Seconds(0.3f);
  EXPECT_TRUE(Shown(root, "can/stream"));
  EXPECT_NEAR(At(root, "can").x, 0.25f, 1e-3f) << "beside the plant, spout over it";
  EXPECT_NEAR(At(root, "can").y, 2.5f, 1e-3f);

  Drag({0.25f, 2.5f}, {2, -1});  // pressed while pouring: nothing moves
  EXPECT_NEAR(At(root, "can").y, 2.5f, 1e-3f);

  Seconds(2.2f);
  EXPECT_FALSE(Shown(root, "can/stream"));
  EXPECT_TRUE(Shown(root, "wet-1"));
  EXPECT_FALSE(Shown(root, "dry-1"));
  EXPECT_NEAR(At(root, "can").x, 2, 1e-3f) << "home again";
  EXPECT_TRUE(box->enabled());
  EXPECT_FALSE(Reported(can));

  Drag({2, -5}, {-2, 1});  // the watered plant takes no more water
  EXPECT_TRUE(box->enabled());
  Seconds(0.3f);
  EXPECT_FALSE(Shown(root, "can/stream"));
  EXPECT_FALSE(Reported(can));

  Drag({-2, 1}, {2, 1.5f});
  Seconds(2.5f);
  EXPECT_TRUE(Shown(root, "wet-2"));
  EXPECT_TRUE(Reported(can));
  EXPECT_FALSE(Shown(root, "can"));
}

TEST_F(Level040, ACanWithOnePlantIsDoneOnlyOnceHome) {
  GameObject& root = Load(Garden(false));
  auto* can = Get<ItemGame>(root, "can");
  Count(can);
  Drag({2, -5}, {-2, 1});
  Seconds(1.5f);
  EXPECT_FALSE(Reported(can)) << "still pouring";
  Seconds(1.0f);
  EXPECT_TRUE(Reported(can));
  EXPECT_FALSE(Shown(root, "can"));
}

}  // namespace
}  // namespace oj
