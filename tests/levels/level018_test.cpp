#include <gtest/gtest.h>

#include "engine/core/reflect.h"
#include "tests/levels/level_scene_fixture.h"

namespace oj {
namespace {

class Level018Test : public test::LevelSceneTest {
 protected:
  void SetUp() override {
    LevelSceneTest::SetUp();
    LoadLevel("Level18");
  }

  // Calls a method of the phases' script by name, as the scene's events do.
  void Call(const char* method) {
    for (auto& c : Object("phases")->components())
      if (CallByName(*c, method)) return;
    ADD_FAILURE() << "no " << method;
  }
  float PartX(const char* part) { return Object(part)->transform().position().x; }
};

// The counter slides aside and gives way to the basin.
TEST_F(Level018Test, TheFirstPhaseGivesWayToTheBasin) {
  Call("EndPhase1");
  Steps(60);
  EXPECT_FALSE(Active("phases/phase1"));
  EXPECT_TRUE(Active("phases/phase2"));
  EXPECT_NEAR(Object("phases/phase1")->transform().position().x, -2.2f, 1e-3);
}

// The basin's first part leaves only once the grime is gone and the hair and the old soap are
// used up; calls before that move nothing, and the last call does the slide.
TEST_F(Level018Test, TheBasinSlidesOnOnlyWhenEveryTaskIsDone) {
  Call("EndPhase1");
  Steps(60);
  auto consume = [&](const char* path) { Object(path)->GetComponent<TouchSpriteRenderer>()->ActiveFalse(); };

  consume("phases/phase2/part1/hair");
  consume("phases/phase2/part1/sliver");
  Call("EndPhase2");  // grime still there
  Steps(90);
  EXPECT_NEAR(PartX("phases/phase2/part1"), 0, 1e-3);
  EXPECT_NEAR(PartX("phases/phase2/part2"), 15, 1e-3);

  Object("phases/phase2/part1/grime")->SetActive(false);
  Object("phases/phase2/part1/sliver")->GetComponent<TouchSpriteRenderer>()->ActiveTrue();
  Call("EndPhase2");  // the old soap is still to go
  Steps(90);
  EXPECT_NEAR(PartX("phases/phase2/part1"), 0, 1e-3);

  consume("phases/phase2/part1/sliver");
  Call("EndPhase2");
  Steps(90);
  EXPECT_NEAR(PartX("phases/phase2/part1"), -15, 1e-3);
  EXPECT_NEAR(PartX("phases/phase2/part2"), 0, 1e-3);
}

}  // namespace
}  // namespace oj
