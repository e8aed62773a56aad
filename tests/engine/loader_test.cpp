/*
 * Turns short YAML texts into live objects in the active scene and checks the components,
 * references and event calls that come out, or the text of the ContentError when content is
 * refused. Load parses a text under a fixed file name, and ErrorOf wraps it to turn a refusal into
 * a string that can be searched. Holder is the component the texts fill in, with fields of several
 * kinds. The later tests read a file cut short, open whole scenes by name, and hold an object
 * asleep until Release.
 */
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/content/scene_loader.h"
#include "engine/content/scenes.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "tests/support/engine_fixture.h"

namespace oj {
namespace {

// The jump to 5 leaves a gap after Calm, so a lookup that used the value as an index into the
// names would fail on Glad.
OJ_ENUM(Mood, Calm, Cross = 5, Glad)

class Holder : public Behaviour {
  // Content that leaves out partner is refused, while the optional fields keep their initial
  // values. Events in the content name Shout and Add as methods; a name not listed here, such as
  // Nope, is refused at load.
  DESCRIBE(Holder, Behaviour, Required(partner), Optional(speed, count, mood, spots, done, label), Calls(Shout, Add))

  void Shout() { ++shouts; }
  // Summing lets one number show that several calls on the same event arrived, and with which
  // arguments.
  void Add(float v) { total += v; }

  Ref<Transform> partner;
  float speed = 1;
  int count = 0;
  Mood mood = Mood::Calm;
  std::vector<Ref<Transform>> spots;
  Event<float> done;
  std::string label;
  int shouts = 0;
  float total = 0;
};

class LoaderTest : public test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Paths start from the source tree, so the result does not depend on the directory the test is
    // run from.
    Resources::SetRoot(std::filesystem::path(OJ_SOURCE_DIR));
    folder = std::filesystem::path(OJ_SOURCE_DIR) / "tests/fixtures/content";
  }
  // The name given to ParseYaml is what the error cases expect in front of the line number, so the
  // two must change together.
  GameObject& Load(const std::string& yaml) {
    return LoadObject(engine().activeScene(), ParseYaml(yaml, "test.yaml"), folder);
  }
  // A load that succeeds gives "no error", which contains none of the expected messages and so
  // fails the search. An exception of another type is not caught here and fails the test by
  // itself.
  std::string ErrorOf(const std::string& yaml) {
    try {
      Load(yaml);
    } catch (const ContentError& e) {
      return e.what();
    }
    return "no error";
  }
  std::filesystem::path folder;
};

TEST_F(LoaderTest, BuildsObjectsComponentsReferencesAndPrefabOverrides) {
  GameObject& root = Load(R"(
name: room
children:
  - {name: desk, at: [1, 2], turn: 30, scale: 2}
  - name: shelf
    children: [{name: a}, {name: b}]
  - name: box
    use: crate
    at: [3, 0]
    Holder: {speed: 4, mood: Cross, spots: [shelf/*], done: [{call: box.Add, arg: 2}, box.Add], label: hi}
)");
  GameObject* desk = root.Find("desk");
  ASSERT_NE(desk, nullptr);
  EXPECT_FLOAT_EQ(desk->transform().localPosition().y, 2);
  EXPECT_NEAR(desk->transform().localEulerAngles().z, 30, 1e-3);
  auto* holder = root.Find("box")->GetComponent<Holder>();
  ASSERT_NE(holder, nullptr);
  // The text gives box no partner although the field is required, so this one comes from the crate
  // prefab: the Holder block is merged over the prefab's component instead of replacing it.
  EXPECT_EQ(holder->partner.get(), &root.Find("box/lid")->transform()) << "prefab paths resolve inside the prefab";
  EXPECT_EQ(holder->speed, 4);
  EXPECT_EQ(holder->mood, Mood::Cross);
  EXPECT_EQ(holder->spots.size(), 2u);
  // The first entry calls Add with its fixed 2 and the second passes on the 5, so the total is 2 +
  // 5 = 7.
  holder->done.Invoke(5);
  EXPECT_FLOAT_EQ(holder->total, 7) << "a fixed argument, then the event's own";
  EXPECT_TRUE(holder->awake());
  EXPECT_EQ(EnumName(Mood::Glad), "Glad");
}

// An object's `order` and `sortingLayer` go to the renderer its components add, wherever they
// stand in the map; they make a sprite renderer only where the object has no other.
TEST_F(LoaderTest, SortingKeysReachTheRendererAComponentAdds) {
  GameObject& root = Load(R"(
name: room
children:
  - {name: cord, order: 4, sortingLayer: Front, LineRenderer: {startWidth: 0.1}}
  - {name: glow, order: 2}
)");
  GameObject& cord = *root.Find("cord");
  EXPECT_EQ(cord.GetComponent<SpriteRenderer>(), nullptr) << "no empty sprite beside the line";
  auto* line = cord.GetComponent<LineRenderer>();
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->sortingOrder, 4);
  EXPECT_EQ(line->sortingLayerName, "Front");
  auto* glow = root.Find("glow")->GetComponent<SpriteRenderer>();
  ASSERT_NE(glow, nullptr);
  EXPECT_EQ(glow->sortingOrder, 2);
}

TEST_F(LoaderTest, RefusesBadContentWithFileLineAndName) {
  struct Case {
    const char* yaml;
    const char* message;
  };
  const Case cases[] = {
      {"name: a\nNoSuchThing: {}\n", "test.yaml:2: unknown component 'NoSuchThing'"},
      {"name: a\nHolder: {partner: ., sped: 1}\n", "test.yaml:2: Holder has no field 'sped'"},
      {"name: a\nHolder: {speed: 2}\n", "needs its field 'partner'"},
      {"name: a\nHolder: {partner: nowhere}\n", "test.yaml:2: no object at 'nowhere'"},
      {"name: a\nHolder: {partner: ., mood: Sulky}\n", "unknown member 'Sulky'"},
      {"name: a\nHolder: {partner: ., speed: fast}\n", "expected a number, got 'fast'"},
      {"name: a\nHolder: {partner: ., done: [.Nope]}\n", "has a method Nope"},
      {"name: a\ncolour: red\n", "test.yaml:2: unknown key 'colour'"},
      {"name: a\nuse: missing\n", "no prefab named 'missing'"},
      // Numbers that parse only in part, or to nothing a field can hold.
      {"name: a\nHolder: {partner: ., speed: nan}\n", "test.yaml:2: expected a number, got 'nan'"},
      {"name: a\nHolder: {partner: ., speed: -infinity}\n", "expected a number, got '-infinity'"},
      {"name: a\nHolder: {partner: ., speed: 1e39}\n", "expected a number, got '1e39'"},
      {"name: a\nHolder: {partner: ., speed: 1.5x}\n", "expected a number, got '1.5x'"},
      {"name: a\nHolder: {partner: ., count: 99999999999}\n", "expected a whole number, got '99999999999'"},
      {"name: a\nHolder: {partner: ., count: 2.5}\n", "expected a whole number, got '2.5'"},
      // A key given twice would silently drop one of its values.
      {"name: a\nHolder: {partner: ., speed: 1, speed: 2}\n", "test.yaml:2: 'speed' is given twice"},
      {"name: a\nat: [1, 2]\nat: [3, 4]\n", "test.yaml:3: 'at' is given twice"},
  };
  for (const Case& c : cases) EXPECT_NE(ErrorOf(c.yaml).find(c.message), std::string::npos) << ErrorOf(c.yaml);
  // Objects built before a refusal are destroyed at the end of a frame, so one frame has to pass
  // before the scene can be seen to be empty.
  Steps(1);
  EXPECT_TRUE(engine().activeScene().roots().empty()) << "a refused load leaves nothing behind";
}

TEST_F(LoaderTest, AFileCutShortIsRefusedAtItsLastLine) {
  // The process id keeps test processes running side by side from writing to the same file.
  auto file = std::filesystem::temp_directory_path() / ("cut-short-" + std::to_string(::getpid()) + ".yaml");
  // The stream is a temporary, so it is flushed and closed at the end of this statement, before
  // the load opens the file.
  std::ofstream(file) << "name: a\nchildren:\n  - {name: b, at: [1, 2";
  try {
    LoadObjectFile(engine().activeScene(), file);
    // This records a failure without leaving the test, so the file is still removed below.
    ADD_FAILURE() << "a file that stops part-way through a line loads";
  } catch (const ContentError& e) {
    EXPECT_NE(std::string(e.what()).find(file.string() + ":3: the file stops part-way through a line"),
              std::string::npos)
        << e.what();
  }
  std::filesystem::remove(file);
}

// A level refused half-way through its load used to leave its half-built objects queued for
// destruction after their scene had gone, and the end of the frame then touched freed memory.
TEST_F(LoaderTest, ASceneRefusedHalfWayGoesWithoutHarmAndTheNextOneLoads) {
  ExpectErrors();
  Scenes::AddSceneFolder(std::filesystem::path(OJ_SOURCE_DIR) / "tests/fixtures/scenes");
  Make("kept");
  auto& scenes = engine().system<Scenes>();
  SceneLoad broken = scenes.LoadAsync("BrokenHalfway", false);
  Steps(3);
  EXPECT_TRUE(broken.Done());
  // A refused asynchronous load counts as done as well as failed; the error goes to the console
  // and is not thrown from Steps.
  EXPECT_TRUE(broken.failed());
  ASSERT_EQ(console().Errors().size(), 1u);
  EXPECT_NE(console().Errors()[0].find("BrokenHalfway.yaml:7: no sprite named 'portole'"), std::string::npos)
      << console().Errors()[0];
  EXPECT_NE(engine().activeScene().Find("kept"), nullptr) << "the running scene is untouched";

  // The same with a load made at once, and the next scene still opens.
  EXPECT_THROW(scenes.LoadNow("BrokenHalfway"), ContentError);
  // LoadNow throws to its caller, so the frames run here are what take the engine through the
  // end-of-frame destruction after the refusal.
  Steps(2);
  SceneLoad next = scenes.LoadAsync("Empty");
  Steps(3);
  EXPECT_TRUE(next.Done());
  EXPECT_FALSE(next.failed());
  EXPECT_NE(engine().activeScene().Find("empty/camera"), nullptr);
}

TEST_F(LoaderTest, HeldContentSleepsUntilReleased) {
  GameObject& root = LoadObject(engine().activeScene(), ParseYaml("name: r\nHolder: {partner: .}\n", "t.yaml"), folder,
                                nullptr, LoadOptions{true});
  auto* h = root.GetComponent<Holder>();
  // A normal load has its components awake on return, as the first test checks; with this option
  // they wait for Release on the root.
  EXPECT_FALSE(h->awake());
  root.Release();
  EXPECT_TRUE(h->awake());
}

}  // namespace
}  // namespace oj
