// The vegetable garden: every bed finishes with exactly its last vegetable, whichever order
// they come in, and a vegetable's miss, its hiding and its report keep their order.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "game/levels/level029/level29_all_phase.h"
#include "game/levels/level029/level29_vegetable.h"
#include "tests/kit/kit_fixture.h"
#include "tests/levels/level_scene_fixture.h"

namespace oj::test {
namespace {

class Level029Scene : public LevelSceneTest {
 protected:
  void SetUp() override {
    LevelSceneTest::SetUp();
    LoadLevel("Level29", 2);
  }
};

// Each bed's counter starts at the number of vegetables aimed at it, and each vegetable's
// report reaches its own bed: the bed keeps its bare look until the last one, then changes.
TEST_F(Level029Scene, EachBedChangesWithItsOwnLastVegetable) {
  std::map<std::string, std::vector<Level29_Vegetable*>> byBed;
  for (Transform* t : Object("veggies")->transform().children()) {
    auto* v = t->gameObject().GetComponent<Level29_Vegetable>();
    ASSERT_TRUE(v && v->trfDrop) << t->gameObject().name();
    byBed[v->trfDrop->gameObject().name()].push_back(v);  // the drop zone is the bed itself
  }
  ASSERT_EQ(byBed.size(), 6u);
  for (auto& [bed, pieces] : byBed) {
    auto* look = Get<SpriteRenderer>("beds/" + bed);
    const Sprite* bare = look->sprite.get();
    for (size_t i = 0; i < pieces.size(); ++i) {
      EXPECT_EQ(look->sprite.get(), bare) << bed << " changed after " << i << " of " << pieces.size();
      EXPECT_FALSE(Active("beds/" + bed + "/sparkle")) << bed;
      pieces[i]->EventDone.Invoke();
    }
    EXPECT_NE(look->sprite.get(), bare) << bed << " never changed";
    EXPECT_TRUE(Active("beds/" + bed + "/sparkle")) << bed;
  }
}

class Level029 : public KitTest {
 protected:
  Level29_Vegetable* Load(bool changeLayer, bool deactive) {
    std::string yaml = R"(
name: root
children:
  - {name: bed, at: [0, 4]}
  - name: veg
    at: [0, -4]
    BoxCollider2D: {size: [1, 1]}
    TouchSpriteRenderer: {}
    SpriteRenderer: {sortingOrder: 3}
    Level29_Vegetable: {touch: ., render: ., trfShadow: veg/shadow, trfDrop: bed, offsetDrop: [0, 0],
                        localPositionDrop: [0, 4, 0], LayerDrop: 5, LayerDrag: 20, IsMoveBegin: true)";
    yaml += std::string(", IsChangeLayer: ") + (changeLayer ? "true" : "false");
    yaml += std::string(", IsDeactive: ") + (deactive ? "true" : "false") + "}\n";
    yaml += "    children: [{name: shadow}]\n";
    root = &KitTest::Load(yaml);
    auto* v = Find(*root, "veg")->GetComponent<Level29_Vegetable>();
    Count(v);
    return v;
  }
  int Order() { return Find(*root, "veg")->GetComponent<SpriteRenderer>()->sortingOrder; }
  GameObject* root = nullptr;
};

TEST_F(Level029, AMissReturnsHomeAndKeepsTheDragOrderOnlyWhenAskedTo) {
  for (bool keep : {false, true}) {
    auto* v = Load(keep, false);
    Press({0, -4});
    EXPECT_FALSE(Shown(*root, "veg/shadow")) << "the shadow stays behind while held";
    MoveTo({3, 0}, 30);
    Release({3, 0});
    Seconds(0.3f);
    EXPECT_TRUE(Shown(*root, "veg/shadow"));
    EXPECT_FALSE(Reported(v));
    EXPECT_EQ(Order(), keep ? 20 : 0) << "IsChangeLayer " << keep;
    EXPECT_NEAR(At(*root, "veg").y, -4, 0.01);
    engine().Destroy(root);
    Steps(1);
  }
}

TEST_F(Level029, APlacedPieceIsHiddenBeforeItsBedHearsOfIt) {
  auto* v = Load(false, true);
  bool shownAtReport = true;
  v->EventDone.AddListener(v, [&] { shownAtReport = Find(*root, "veg")->activeSelf(); });
  Drag({0, -4}, {0, 4});
  EXPECT_TRUE(Reported(v));
  EXPECT_FALSE(shownAtReport);
  EXPECT_EQ(Order(), 5);
}

// A bed that needs one piece changes at the first, and further pieces keep it changed.
TEST_F(Level029, ABedOfOneChangesAtTheFirstPiece) {
  auto* garden = Make("garden")->AddComponent<Level29_AllPhase>();
  auto* bed = Make("bed")->AddComponent<SpriteRenderer>();
  GameObject* done = Make("done");
  done->SetActive(false);
  garden->countBiDo = 1;
  garden->renBiDo = bed;
  garden->doneBiDo = &done->transform();
  garden->sprBiDo = Sprite::Create(std::make_shared<Texture>(4, 4, Color::White()));
  garden->OnBiDo();
  EXPECT_EQ(bed->sprite, garden->sprBiDo);
  EXPECT_TRUE(done->activeSelf());
  garden->OnBiDo();
  EXPECT_EQ(garden->countBiDo, -1);
  EXPECT_TRUE(done->activeSelf());
}

}  // namespace
}  // namespace oj::test
