// The gift box, played through the whole game by pointer alone: presents go into the free
// tissue in order, the full box brings the lid in to its waiting place, the ribbon ties nothing
// until the lid is on, either tie may go first, each tie unrolls its half of the ribbon and
// brings the spool back home untouched by the tie clips, and the ribbon reports a second after
// the last tie.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/asset.h"
#include "engine/core/object.h"
#include "engine/render/sprite_renderer.h"
#include "game/levels/common/level71_target_drop_h.h"
#include "game/levels/level069/level69_lid_h.h"
#include "game/levels/level069/level69_ribbon_h.h"
#include "game/shell/level_control.h"
#include "tools/playtest/harness.h"
#include "tools/playtest/level_run.h"
#include "tools/playtest/player.h"
#include "tools/playtest/walkthrough.h"

namespace oj {
namespace {

class Level069 : public ::testing::Test {
 protected:
  void SetUp() override {
    Resources::SetRoot(OJ_SOURCE_DIR);
    harness =
        std::make_unique<playtest::Harness>(playtest::Options{}, "Level69", playtest::Harness::Start::ThroughTheGame);
    playtest::WaitForLevel(*harness, "Level69");
    player = std::make_unique<playtest::Player>(*harness, playtest::PlayerOptions{});
  }
  GameObject* Find(const std::string& path) { return harness->FindObject(path); }
  template <class T>
  T* Get(const std::string& path) {
    GameObject* o = Find(path);
    return o ? o->GetComponent<T>() : nullptr;
  }
  void Drag(const std::string& from, const std::string& to) {
    playtest::Step s;
    s.kind = playtest::StepKind::Drag;
    s.where = "test";
    s.target = from;
    s.to = to;
    player->Play(s);
  }
  void Seconds(float s) {
    for (int i = 0; i < static_cast<int>(s * 60); ++i) harness->Frame();
  }
  bool Pictured(const std::string& slot) { return Get<SpriteRenderer>(slot)->enabled(); }

  std::unique_ptr<playtest::Harness> harness;
  std::unique_ptr<playtest::Player> player;
};

TEST_F(Level069, PackLidThenEitherTieFirst) {
  auto* lid = Get<Level69_Lid_H>("lid");
  auto* ribbon = Get<Level69_Ribbon_H>("wrap/ribbon");
  ASSERT_TRUE(lid && ribbon);
  EXPECT_FALSE(lid->gameObject().activeSelf()) << "the lid waits hidden until the box is full";
  EXPECT_FALSE(Pictured("gift/slot1"));
  const Vec3 home = ribbon->transform().localPosition();

  // Before the lid is on, the ribbon over a tie point ties nothing and stays where it was let go.
  Drag("wrap/ribbon", "wrap/ring-left");
  Seconds(0.5f);
  EXPECT_FALSE(ribbon->doneLeft());
  EXPECT_GT(glm::length(Vec2(ribbon->transform().localPosition() - home)), 1) << "left where it was released";

  // Presents fill the tissue in list order, wherever over the box they are let go.
  Drag("presents/book", "gift/back");
  EXPECT_TRUE(Pictured("gift/slot1"));
  EXPECT_FALSE(Pictured("gift/slot2"));
  Drag("presents/teddy", "gift/back");
  Drag("presents/engine", "gift/back");
  EXPECT_TRUE(Pictured("gift/slot3"));
  Seconds(1.5f);
  ASSERT_TRUE(lid->gameObject().activeSelf());
  EXPECT_NEAR(lid->transform().localPosition().x, 2.7f, 0.01f);
  EXPECT_NEAR(lid->transform().localPosition().y, 1.77f, 0.01f);
  EXPECT_NEAR(lid->transform().localEulerAngles().z, 40, 0.5f);
  EXPECT_NEAR(lid->posBegin.x, 2.7f, 0.01f) << "the arrival place is its home";

  Drag("lid", "gift/back");
  EXPECT_TRUE(ribbon->canAction);

  // The right side first: its half unrolls, the spool comes home, the left is still to tie.
  Drag("wrap/ribbon", "wrap/ring-right");
  EXPECT_TRUE(ribbon->doneRight());
  EXPECT_FALSE(ribbon->doneLeft());
  Seconds(1.2f);
  EXPECT_FLOAT_EQ(ribbon->ribbonMaterialRight->GetFloat("_Cutoff"), 1);
  EXPECT_FLOAT_EQ(ribbon->ribbonMaterialLeft->GetFloat("_Cutoff"), 0);
  EXPECT_NEAR(ribbon->transform().localPosition().x, home.x, 0.01f) << "back home after the tie";
  EXPECT_NEAR(ribbon->transform().localPosition().y, home.y, 0.01f);
  EXPECT_FALSE(Find("sparkle")->activeSelf());

  Drag("wrap/ribbon", "wrap/ring-left");
  Seconds(0.9f);
  EXPECT_TRUE(ribbon->doneLeft());
  EXPECT_FLOAT_EQ(ribbon->ribbonMaterialLeft->GetFloat("_Cutoff"), 1);
  EXPECT_TRUE(Find("sparkle")->activeSelf());
  LevelControl* level = LevelControl::Instance.get();
  EXPECT_FALSE(level->EndedByItems()) << "the ribbon reports a second later";
  Seconds(1.2f);
  EXPECT_TRUE(level->EndedByItems());
}

}  // namespace
}  // namespace oj
