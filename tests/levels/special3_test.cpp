#include <gtest/gtest.h>

#include <string>

#include "engine/core/reflect.h"
#include "tests/levels/level_scene_fixture.h"

namespace oj {
namespace {

class Special3Test : public test::LevelSceneTest {
 protected:
  void SetUp() override {
    LevelSceneTest::SetUp();
    LoadLevel("SPCLV3");
  }

  void Press(const std::string& path) {
    Touch(path)->eventOnMouseDown.Raise();
    Touch(path)->eventOnMouseUp.Raise();
  }
  void PlugIn() {
    int called = 0;
    for (auto* c : Object("bakery")->GetComponents<Component>()) {
      if (c->Meta().name == "SPCLevel3_AllPhase" && CallByName(*c, "TouchPlug")) ++called;
    }
    EXPECT_EQ(called, 1);
  }
  float PlugY() { return Object("phases/counter/outlet/plug")->transform().localPosition().y; }
  float ContainerX() { return Object("phases")->transform().localPosition().x; }
};

constexpr const char* kSwitches[] = {"phases/counter/switches/oven", "phases/counter/switches/coffee",
                                     "phases/counter/switches/lamp"};

// Until the plug is in, the switches are off and nothing on the counter answers; the plug going in
// does not end the counter's phase by itself, though the switches still read as off then.
TEST_F(Special3Test, TheCounterWaitsForThePlugAndThenForEverySwitch) {
  for (const char* s : kSwitches) EXPECT_FALSE(Touch(s)->enabled());
  Press("phases/counter/outlet/plug");
  Steps(20);
  EXPECT_NEAR(PlugY(), 4.62f, 1e-3);
  for (const char* s : kSwitches) EXPECT_TRUE(Touch(s)->enabled());
  Steps(90);
  EXPECT_NEAR(ContainerX(), 0, 1e-3);

  Press(kSwitches[0]);
  Press(kSwitches[1]);
  EXPECT_TRUE(Active("phases/counter/oven-glow"));
  EXPECT_TRUE(Active("phases/counter/dim"));
  Steps(90);
  EXPECT_NEAR(ContainerX(), 0, 1e-3);
  Press(kSwitches[2]);
  EXPECT_FALSE(Active("phases/counter/dim"));
  Steps(90);
  EXPECT_NEAR(ContainerX(), 14.5f, 1e-3);
}

// Plugging in twice leaves the plug in the socket and the switches on, used ones included.
TEST_F(Special3Test, PluggingInTwiceChangesNothingMore) {
  PlugIn();
  Steps(20);
  Press(kSwitches[0]);
  EXPECT_FALSE(Touch(kSwitches[0])->enabled());
  PlugIn();
  Steps(20);
  EXPECT_NEAR(PlugY(), 4.62f, 1e-3);
  for (const char* s : kSwitches) EXPECT_TRUE(Touch(s)->enabled());
}

// The oven's knob bakes nothing while a raw pastry is still off the rack.
TEST_F(Special3Test, TheKnobWaitsForEveryRawPastry) {
  Press("phases/bakehouse/knob");
  Steps(120);
  EXPECT_TRUE(Touch("phases/bakehouse/knob")->enabled());
  EXPECT_FALSE(Active("phases/bakehouse/baked"));
  EXPECT_TRUE(Active("phases/bakehouse/raw"));
}

}  // namespace
}  // namespace oj
