#include <gtest/gtest.h>

#include "engine/physics/box_collider_2d.h"
#include "engine/render/sprite_renderer.h"
#include "game/levels/level030/level30_all_phase.h"
#include "game/levels/level030/level30_nail_tool.h"
#include "game/levels/level030/level30_scratch_tool.h"
#include "tests/levels/level_scene_fixture.h"

namespace oj {
namespace {

constexpr const char* kHand = "phase2/hand-rig/hand/";

class Level030Test : public test::LevelSceneTest {
 protected:
  void SetUp() override {
    LevelSceneTest::SetUp();
    LoadLevel("Level30", 70);  // past the coats' fill, a second after the start
  }

  template <class T>
  T* Tool(const std::string& path) {
    for (auto& c : Object(path)->components())
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    ADD_FAILURE() << "no tool on " << path;
    return nullptr;
  }
  static int Index() { return Level30_AllPhase::CurrentIndex(); }
  static void Release(TouchTool& tool) { tool.touch->eventOnMouseUp.Raise(); }
};

// A tool released out of turn does nothing but spring back, whatever its surface shows; in
// turn the same release finishes it and hands over to the next step.
TEST_F(Level030Test, AToolWorksOnlyInItsTurn) {
  auto* polish = Tool<Level30_ScratchTool>("phase2/tray/polish");
  polish->OnProgress(0.0f);
  Release(*polish);
  Steps(2);
  EXPECT_EQ(Index(), 0);
  EXPECT_TRUE(polish->touch->enabled());

  Level30_AllPhase::SetIndex(5);
  polish->OnProgress(0.0f);
  Release(*polish);
  EXPECT_EQ(Index(), 6);
  EXPECT_FALSE(polish->touch->enabled());
}

// The wipe finishes on a release that finds the dirt wiped to its threshold, not below it; a
// coat released before its surface has first reported is not finished, its progress being 1.
TEST_F(Level030Test, StrokesFinishAtTheirThresholdsOnRelease) {
  auto* wipe = Tool<Level30_ScratchTool>("phase2/wipe");
  wipe->OnProgress(0.79f);
  Release(*wipe);
  EXPECT_EQ(Index(), 0);
  wipe->OnProgress(0.8f);
  Release(*wipe);
  EXPECT_EQ(Index(), 1);
  EXPECT_FALSE(Active("phase2/wipe"));
  EXPECT_FALSE(Active(std::string(kHand) + "dirt"));

  auto* hardener = Tool<Level30_ScratchTool>("phase2/tray/hardener");
  Level30_AllPhase::SetIndex(4);
  Release(*hardener);
  EXPECT_EQ(Index(), 4);
}

// With two nails under the clipper it cuts the first of its list only.
TEST_F(Level030Test, TheClipperCutsTheFirstNailInListOrder) {
  Steps(4 * 60);  // the hand is up
  GameObject* middle = Object(std::string(kHand) + "middle/long");
  GameObject* ring = Object(std::string(kHand) + "ring/long");
  ring->transform().SetPosition(middle->transform().position());
  auto* clipper = Tool<Level30_NailTool>("phase2/clipper");
  Object("phase2/clipper")->transform().SetPosition(middle->transform().position());
  Level30_AllPhase::SetIndex(1);
  Release(*clipper);
  EXPECT_FALSE(middle->activeSelf());
  EXPECT_TRUE(Active(std::string(kHand) + "middle/cut"));
  EXPECT_TRUE(ring->activeSelf());
  EXPECT_EQ(clipper->trfNailOld.size(), 4u);
}

// While the filing plays the file can be neither seen nor picked up; a second later it is back.
TEST_F(Level030Test, TheFileIsOutOfReachWhileItFiles) {
  Steps(4 * 60);
  GameObject* file = Object("phase2/file");
  auto* tool = Tool<Level30_NailTool>("phase2/file");
  file->transform().SetPosition(Object(std::string(kHand) + "index/cut")->transform().position());
  Level30_AllPhase::SetIndex(2);
  Release(*tool);
  EXPECT_FALSE(tool->touch->GetBox()->enabled());
  EXPECT_FALSE(file->GetComponent<SpriteRenderer>()->enabled());
  EXPECT_TRUE(Active("phase2/file-anim"));
  Steps(70);
  EXPECT_TRUE(tool->touch->GetBox()->enabled());
  EXPECT_TRUE(file->GetComponent<SpriteRenderer>()->enabled());
  EXPECT_FALSE(Active("phase2/file-anim"));
  EXPECT_EQ(Index(), 2);  // four nails still to file
}

// The top coat's event list runs at the finish and again once the show is over.
TEST_F(Level030Test, TheTopCoatCallsItsEventsTwice) {
  auto* glossy = Tool<Level30_ScratchTool>("phase2/tray/glossy");
  int calls = 0;
  glossy->ClickEvent.AddListener([&] { ++calls; });
  Level30_AllPhase::SetIndex(6);
  glossy->OnProgress(0.0f);
  Release(*glossy);
  EXPECT_EQ(Index(), 7);
  EXPECT_EQ(calls, 1);
  Steps(6 * 60);
  EXPECT_EQ(calls, 2);
  EXPECT_TRUE(Active("cheer"));
  EXPECT_NEAR(Object("show")->transform().position().y, -5.0f, 1e-3);
}

}  // namespace
}  // namespace oj
