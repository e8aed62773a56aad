/*
 * Checks small diagnostic tools one by one: level number parsing, a sagging rope, the ad test
 * device id, digests and a button that runs test functions. Most checks call the tool directly and
 * compare its return value, the console or the preferences, while the rope needs an engine step to
 * be computed. The platform bridge is shared by the whole process, so the fixture removes it after
 * each test.
 */
#include <cmath>

#include <numbers>

#include "diagnostics/built_in_button_test_sdk.h"
#include "diagnostics/testers.h"
#include "diagnostics/tool_choose_level.h"
#include "diagnostics/vessa_extenstions.h"
#include "engine/content/scenes.h"
#include "engine/core/prefs.h"
#include "engine/render/line_renderer.h"
#include "platform/services/platform_bridge.h"
#include "platform/storage/digest.h"
#include "tests/support/engine_fixture.h"

namespace oj::test {
namespace {

using platform::BridgeClass;
using platform::BridgeObject;
using platform::BridgeValue;
using platform::PlatformBridge;

class ToolsTest : public EngineTest {
 protected:
  // Runs even when a test stops at a fatal check, so a bridge installed by one test never reaches
  // the next. The bridge goes before the engine is torn down.
  void TearDown() override {
    PlatformBridge::Install(nullptr);
    EngineTest::TearDown();
  }
};

TEST_F(ToolsTest, TheChooserTakesOnlyANumberThatNamesALevelAndOtherwiseChangesNothing) {
  // An empty optional stands for refused text. Blanks around a number are accepted, but a trailing
  // letter or a fraction is not. The last case has digits only, yet exceeds a 32-bit int, so it
  // must be refused and not wrapped to some other level.
  struct Case {
    const char* text;
    std::optional<int> level;
  } cases[] = {{"12", 12},
               {" 7 ", 7},
               {"", std::nullopt},
               {"12a", std::nullopt},
               {"1.5", std::nullopt},
               {"99999999999", std::nullopt}};
  for (const Case& c : cases) EXPECT_EQ(ToolChooseLevel::ParseLevel(c.text), c.level) << c.text;

  Scenes& scenes = engine().system<Scenes>();
  GameObject* o = Make("chooser");
  auto* chooser = o->AddComponent<ToolChooseLevel>();
  auto* field = o->AddComponent<InputField>();
  chooser->inf = field;
  // Two ways to fail: the first text is no number at all, the second parses but names no level.
  // Each has its own message, checked after the loop.
  for (const char* bad : {"twelve", "987654"}) {
    field->SetText(bad);
    chooser->ChooseLevel();
    // One step gives a scene change that was wrongly asked for the chance to show before the
    // checks.
    Steps(1);
    EXPECT_EQ(scenes.activeName(), engine().activeScene().name());
    EXPECT_TRUE(o->activeInHierarchy()) << bad << ": the scene in play goes on";
  }
  EXPECT_TRUE(console().Contains("is not a level number"));
  EXPECT_TRUE(console().Contains("there is no level 987654"));
}

TEST_F(ToolsTest, TheRopeHangsBetweenItsEndsAndSagsInTheMiddle) {
  GameObject* a = Make("a");
  GameObject* b = Make("b");
  a->transform().SetPosition({-4, 1, 0});
  b->transform().SetPosition({5, 1, 0});
  GameObject* rope = Make("rope");
  auto* line = rope->AddComponent<LineRenderer>();
  auto* tester = rope->AddComponent<Tester2>();
  tester->startPoint = &a->transform();
  tester->endPoint = &b->transform();
  Steps(1);
  ASSERT_EQ(line->positionCount(), 10);
  auto& p = tester->ropePositions;
  // Fatal, because the lines below index up to p[9].
  ASSERT_EQ(p.size(), 10u);
  EXPECT_NEAR(p[0].x, -4, 1e-5);
  EXPECT_NEAR(p[0].y, 1, 1e-5);
  EXPECT_NEAR(p[9].x, 5, 1e-5);
  EXPECT_NEAR(p[9].y, 1, 1e-5);
  // Ten points leave nine gaps, and the ends are 9 units apart in x, so each point lies 1 further:
  // -4, -3 and so on up to 5.
  EXPECT_NEAR(p[1].x, -3, 1e-5) << "points at t = i / 9";
  // The sag follows a half sine wave of depth 2. The points i = 4 and i = 5 lie evenly on both
  // sides of the middle and share sin(4π/9), about 0.985, so their y is about 1 - 1.97 = -0.97.
  float sag = 2 * std::sin(4 * std::numbers::pi_v<float> / 9);  // about 1.97
  EXPECT_NEAR(p[4].y, 1 - sag, 1e-4);
  EXPECT_NEAR(p[5].y, 1 - sag, 1e-4);
  for (auto& q : p) EXPECT_GE(q.y, 1 - sag - 1e-4) << "the lowest points are the fifth and sixth";
}

TEST_F(ToolsTest, TheTestDeviceIdIsTheDigestOfTheDevicesIdOrNothingWithoutOne) {
  // This build has no device id: no id, and nothing stored.
  EXPECT_EQ(VessaExtenstions::GetAdmobTestDeviceID(), "");
  VessaExtenstions::SetTestDeviceAdmob(false);
  EXPECT_FALSE(Prefs::HasKey("test_device_id"));

  auto bridge = std::make_unique<PlatformBridge>();
  auto resolver = std::make_shared<BridgeObject>();
  auto activity = std::make_shared<BridgeObject>();
  // The fake follows the path of the real look-up: the activity gives a content resolver, and the
  // secure settings class gives the id. The lambda holds its own shared pointer to the resolver.
  activity->methods["getContentResolver"] = [resolver](const std::vector<BridgeValue>&) {
    return BridgeValue::Object(resolver);
  };
  BridgeClass secure;
  // Answers only a call with two arguments whose second is the right key. A wrong key or argument
  // count gets null, and the digest comparison below then fails.
  secure.methods["getString"] = [](const std::vector<BridgeValue>& args) {
    return args.size() == 2 && args[1].text == "android_id" ? BridgeValue::Text("9774d56d682e549c")
                                                            : BridgeValue::Null();
  };
  bridge->AddClass("android.provider.Settings$Secure", secure);
  bridge->SetActivity(BridgeValue::Object(activity));
  // Ownership moves to PlatformBridge here, so the class and the activity must be added before
  // this line.
  PlatformBridge::Install(std::move(bridge));
  std::string id = VessaExtenstions::GetAdmobTestDeviceID();
  EXPECT_EQ(id, platform::DigestHex(platform::DigestKind::Md5, "9774d56d682e549c"));
  ASSERT_EQ(id.size(), 32u);
  // The returned id is lower-case hexadecimal. The cast is needed because std::isdigit is
  // undefined for negative char values.
  for (char c : id) EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(c)) || (c >= 'a' && c <= 'f'));
  VessaExtenstions::SetTestDeviceAdmob(false);
  // The stored form is in upper case, unlike the returned one, so it may hold none of the letters
  // a to f.
  std::string upper = Prefs::GetString("test_device_id");
  EXPECT_EQ(upper.size(), 32u);
  EXPECT_EQ(upper.find_first_of("abcdef"), std::string::npos);
  // Passing true removes the entry that the call with false has just stored.
  VessaExtenstions::SetTestDeviceAdmob(true);
  EXPECT_FALSE(Prefs::HasKey("test_device_id"));
}

TEST_F(ToolsTest, DigestsAreOpenSslsInHexadecimal) {
  EXPECT_EQ(platform::DigestHex(platform::DigestKind::Md5, "abc"), "900150983cd24fb0d6963f7d28e17f72");
  // The separator goes between bytes: four bytes make 8 digits and 3 colons, hence 11 characters.
  EXPECT_EQ(platform::DigestHex(platform::DigestKind::Sha1, "abc", ":").substr(0, 11), "a9:99:3e:36");
  EXPECT_EQ(platform::Sha256Hex("abc").substr(0, 8), "ba7816bf");
}

TEST_F(ToolsTest, BuiltInButtonsVibrateDoesNothingAndAnUnknownTestRunsNothing) {
  auto* button = Make("button")->AddComponent<BuiltInButtonTestSdk>();
  console().Clear();
  button->Handler(BuiltInFunctionTestSdk::Vibrate);
  EXPECT_TRUE(console().lines().empty());
  // A scoped enum can hold a number that none of its names has, so Handler itself must refuse it,
  // here by throwing.
  EXPECT_THROW(button->Handler(static_cast<BuiltInFunctionTestSdk>(11)), std::out_of_range);
  BuiltInButtonTestSdk::ShowStatistic();
  EXPECT_TRUE(console().Contains("refreshRate:"));
  EXPECT_TRUE(console().Contains("Screen.height:"));
}

}  // namespace
}  // namespace oj::test
