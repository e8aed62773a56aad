/*
 * Drives the SDK inspector against a loopback HTTP server and a made-up bridge table, so the test
 * sets both the network answers and the classes that are probed. A validation yields a project
 * row, comparing the id registered on the server with the one from the bridge, then a row per
 * library in the downloaded list. Results come as tasks that finish while the engine steps, so
 * tests step until done before reading rows. The inspector is a singleton that keeps its list, and
 * the HTTP client, settings and bridge are global, so the fixture resets them around each test.
 */
#include "diagnostics/vessa_sdk_inspector.h"

#include <atomic>
#include <chrono>
#include <thread>

#include "diagnostics/loading_indicator.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"
#include "kernel/network.h"
#include "kernel/service_settings.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/loopback_server.h"

namespace oj::test {
namespace {

using platform::BridgeClass;
using platform::BridgeObject;
using platform::BridgeValue;
using platform::PlatformBridge;
using VessaSdk::LibRequiredData;
using VessaSdk::LibRequiredDataValidateResult;
using VessaSdk::Rows;
using VessaSdk::Task;
using VessaSdk::VessaSdkInspector;

// The slashes inside the object name are escaped as %2F, and the server compares the whole path,
// so a change in escaping or in the bucket name shows up as a 404.
constexpr const char* kListPath =
    "/v0/b/oddjobs-test/o/public%2Fvessa-sdk-inspector%2F3rdparty_required_libs_v2.json?alt=media";

// A bridge table with one analytics project and a few classes to probe.
std::unique_ptr<PlatformBridge> TestBridge(const std::string& projectId) {
  auto bridge = std::make_unique<PlatformBridge>();
  auto options = std::make_shared<BridgeObject>();
  // An empty id stands for an app without a project: the method then exists but answers null.
  options->methods["getProjectId"] = [projectId](const std::vector<BridgeValue>&) {
    return projectId.empty() ? BridgeValue::Null() : BridgeValue::Text(projectId);
  };
  auto app = std::make_shared<BridgeObject>();
  app->methods["getOptions"] = [options](const std::vector<BridgeValue>&) { return BridgeValue::Object(options); };
  BridgeClass firebase;
  firebase.methods["getInstance"] = [app](const std::vector<BridgeValue>&) { return BridgeValue::Object(app); };
  bridge->AddClass("com.google.firebase.FirebaseApp", firebase);
  BridgeClass sdk;
  sdk.fields["VERSION"] = BridgeValue::Text("12.1");
  // EMPTY and COUNT exist but hold an empty string and 0, for the cases where a field that is
  // present must still fail its typed check.
  sdk.fields["EMPTY"] = BridgeValue::Text("");
  sdk.fields["ENABLED"] = BridgeValue::Bool(true);
  sdk.fields["COUNT"] = BridgeValue::Int(0);
  sdk.fields["INSTANCE"] = BridgeValue::Object(app);
  sdk.methods["isInitialized"] = [](const std::vector<BridgeValue>&) { return BridgeValue::Bool(true); };
  sdk.methods["isBroken"] = [](const std::vector<BridgeValue>&) { return BridgeValue::Bool(false); };
  sdk.methods["getInstance"] = [app](const std::vector<BridgeValue>& args) {
    // Wants the activity as its one argument.
    return args.size() == 1 && !args[0].isNull() ? BridgeValue::Object(app) : BridgeValue::Null();
  };
  bridge->AddClass("com.example.Sdk", sdk);
  bridge->AddClass("com.example.Other", {});
  return bridge;
}

class InspectorTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine().system<ServicePump>();
    engine().system<UiSystem>().SetScreen(540, 960);
    Network::SetHttpClient(std::shared_ptr<platform::HttpClient>(platform::MakeCurlHttpClient()));
    PlatformBridge::Install(TestBridge("odd-jobs-7"));
    // The singleton outlives a test; a list kept from an earlier one would suppress the download
    // that the hit counts expect.
    inspector().ResetForTests();
  }
  void TearDown() override {
    // The shared client, settings and bridge are cleared before the engine goes, so the next test
    // starts without them.
    Network::SetHttpClient(nullptr);
    ServiceSettings::Reset();
    PlatformBridge::Install(nullptr);
    EngineTest::TearDown();
  }
  static VessaSdkInspector& inspector() { return VessaSdkInspector::GetInstance(); }

  // Points both the project lookup and the storage at one server, which tells them apart by path.
  // The app id here is the one the server looks for in the query.
  void Hosts(const LoopbackServer& server) {
    std::string base = server.Url("");
    ServiceSettings::LoadText(R"({"inspectorProjectIdUrl": ")" + base + R"(", "inspectorStorageUrl": ")" + base +
                              R"(", "inspectorBucket": "oddjobs-test", "appId": "com.oddjobs.test"})");
  }

  // Steps until the task is done (the answers come over the loopback, in real time).
  template <class T>
  void Await(const Task<T>& task) {
    // The steady clock bounds the wait at five seconds, so an answer that never comes ends in the
    // failed assertion below instead of a hang.
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!task.Done() && std::chrono::steady_clock::now() < end) {
      Steps(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ASSERT_TRUE(task.Done());
  }

  // ParseRequiredData takes a whole list, so the one entry is wrapped in an array and taken out
  // again.
  static LibRequiredData Lib(const std::string& json) { return VessaSdk::ParseRequiredData("[" + json + "]")[0]; }
};

// Answers the project and list requests. The project path is matched by its beginning, the list
// path in full, and only the latter adds to listHits. An empty list text means a 404, which lets a
// test turn a failed download into a good one by filling the string.
std::string Server(const std::string& path, const std::string& project, const std::string& list, int* listHits) {
  if (path.rfind("/public/gcp/project_id?app_id=com.oddjobs.test", 0) == 0)
    return HttpAnswer(200, R"({"gcloud_proj_id": ")" + project + R"("})");
  if (path == kListPath) {
    ++*listHits;
    return list.empty() ? HttpAnswer(404, "missing") : HttpAnswer(200, list);
  }
  return HttpAnswer(404, "no such path " + path);
}

TEST_F(InspectorTest, TheProjectRowPassesOnlyWhenTheRegisteredProjectIsTheAppsOwn) {
  struct Case {
    std::string appProject, registered;
    bool valid;
  } cases[] = {
      {"odd-jobs-7", "odd-jobs-7", true},
      {"odd-jobs-7", "someone-else", false},
      {"", "", false},  // an unset project never matches a missing answer
      {"odd-jobs-7", "", false},
  };
  for (const Case& c : cases) {
    PlatformBridge::Install(TestBridge(c.appProject));
    int hits = 0;
    // Declared after hits, so the server, whose handler refers to it, is destroyed first.
    LoopbackServer server([&](const std::string& p) { return Server(p, c.registered, "[]", &hits); });
    Hosts(server);
    auto row = inspector().GetFirebaseOptions();
    Await(row);
    EXPECT_EQ(row.value().Name, "Firebase Google Service");
    EXPECT_EQ(row.value().IsValid, c.valid) << c.appProject << " / " << c.registered;
  }
}

TEST_F(InspectorTest, WithoutHostsOrNetworkOnlyTheRedProjectRowRemains) {
  // No hosts set: nothing is requested and the list is absent.
  auto rows = inspector().Validate();
  Await(rows);
  ASSERT_EQ(rows.value().size(), 1u);
  EXPECT_FALSE(rows.value()[0].IsValid);
  EXPECT_FALSE(inspector().requiredData());
  // A host that does not answer.
  ServiceSettings::LoadText(
      R"({"inspectorProjectIdUrl": "http://127.0.0.1:9", "inspectorStorageUrl": "http://127.0.0.1:9",
                                "inspectorBucket": "b"})");
  ExpectErrors();  // the list's failed download is an error line
  rows = inspector().Validate();
  Await(rows);
  ASSERT_EQ(rows.value().size(), 1u);
  EXPECT_FALSE(rows.value()[0].IsValid);
}

TEST_F(InspectorTest, TheListIsDownloadedOnceWhenItArrivesAndAgainWhenItFailed) {
  int hits = 0;
  std::string list;
  // The handler refers to list, so assigning it further down changes the next answer without a new
  // server.
  LoopbackServer server([&](const std::string& p) { return Server(p, "odd-jobs-7", list, &hits); });
  Hosts(server);
  ExpectErrors();
  auto rows = inspector().Validate();
  Await(rows);
  EXPECT_EQ(hits, 1);
  EXPECT_FALSE(inspector().requiredData()) << "a failed download keeps nothing";
  list =
      R"([{"name": "Sdk", "classesName": ["com.example.Sdk"]}, {"name": "Missing", "classesName": ["com.nowhere.X"]}])";
  rows = inspector().Validate();
  Await(rows);
  EXPECT_EQ(hits, 2);
  ASSERT_EQ(rows.value().size(), 3u);
  EXPECT_TRUE(rows.value()[0].IsValid);
  EXPECT_EQ(rows.value()[1].Name, "Sdk");
  EXPECT_TRUE(rows.value()[1].IsValid);
  EXPECT_FALSE(rows.value()[2].IsValid) << "a class the table does not have fails its row";
  rows = inspector().Validate();
  Await(rows);
  EXPECT_EQ(hits, 2) << "the list is kept once it arrived";
  EXPECT_EQ(rows.value().size(), 3u);
}

TEST_F(InspectorTest, EachValidationAsksForTheProjectOnceAndForTheListUntilItArrives) {
  // The server answers on its own thread.
  std::atomic<int> projectHits = 0, listHits = 0, otherHits = 0;
  std::atomic<bool> listThere = false;
  const std::string list = R"([{"name": "Sdk", "classesName": ["com.example.Sdk"]}])";
  LoopbackServer server([&](const std::string& p) {
    if (p.rfind("/public/gcp/project_id?app_id=com.oddjobs.test", 0) == 0) {
      ++projectHits;
      return HttpAnswer(200, R"({"gcloud_proj_id": "odd-jobs-7"})");
    }
    if (p == kListPath) {
      ++listHits;
      return listThere ? HttpAnswer(200, list) : HttpAnswer(404, "missing");
    }
    ++otherHits;
    return HttpAnswer(404, "no such path " + p);
  });
  Hosts(server);
  ExpectErrors();  // the failed download is an error line
  // Expected totals after each round: the project is asked for every time, so 1, 2, 3, 4. The list
  // is asked for in round 1, which gets a 404, and again in round 2, which succeeds; its count
  // then stays at 2.
  struct Round {
    bool listThere;
    int projectHits, listHits;
  } rounds[] = {{false, 1, 1}, {true, 2, 2}, {true, 3, 2}, {true, 4, 2}};
  for (const Round& r : rounds) {
    listThere = r.listThere;
    auto rows = inspector().Validate();
    Await(rows);
    EXPECT_EQ(projectHits, r.projectHits);
    EXPECT_EQ(listHits, r.listHits);
  }
  // Catches a request to an unexpected path, which the other two counters would not show.
  EXPECT_EQ(otherHits, 0);
}

TEST_F(InspectorTest, AListThatIsNotAnArrayFailsTheValidationKeepingTheProjectRow) {
  int hits = 0;
  // Readable JSON, but an object where a list belongs, so it is the shape and not the download
  // that fails.
  LoopbackServer server([&](const std::string& p) { return Server(p, "odd-jobs-7", R"({"name": "x"})", &hits); });
  Hosts(server);
  auto rows = inspector().Validate();
  Await(rows);
  // Failure and value go together here: the task reports the bad list and still carries the row
  // obtained without it.
  EXPECT_TRUE(rows.failed());
  ASSERT_EQ(rows.value().size(), 1u);
  EXPECT_TRUE(rows.value()[0].IsValid);
}

TEST_F(InspectorTest, LibraryRowsAreJudgedByTheirClassesOnlyThroughTheBridgeTable) {
  // In the test table getInstance answers null unless it gets one non-null argument, so the
  // requireContext case needs an activity to pass.
  PlatformBridge::Current().SetActivity(BridgeValue::Object(std::make_shared<BridgeObject>()));
  // A plain name list needs every class present. With classesNameXOR exactly one of the two sides
  // may be present, so both and neither fail. A listed field must exist, and the typed ones
  // holding 0 or an empty string fail too; a method marked isBool must return true.
  struct Case {
    const char* json;
    bool valid;
  } cases[] = {
      {R"({"name": "a", "classesName": ["com.example.Sdk", "com.example.Other"]})", true},
      {R"({"name": "b", "classesName": ["com.example.Sdk", "java.lang.Runtime"]})", false},
      {R"({"name": "xor one", "classesName": ["com.example.Sdk"], "classesNameXOR": ["com.nowhere.X"]})", true},
      {R"({"name": "xor both", "classesName": ["com.example.Sdk"], "classesNameXOR": ["com.example.Other"]})", false},
      {R"({"name": "xor neither", "classesName": ["com.nowhere.Y"], "classesNameXOR": ["com.nowhere.X"]})", false},
      {R"({"name": "none"})", false},
      // classes win over classesName
      {R"({"name": "c", "classesName": ["com.nowhere.X"], "classes": [{"name": "com.example.Sdk"}]})", true},
      {R"({"name": "f", "classes": [{"name": "com.example.Sdk", "fields": ["INSTANCE", {"name": "VERSION", "type": "string"},
          {"name": "ENABLED", "type": "bool"}]}]})",
       true},
      {R"({"name": "int 0", "classes": [{"name": "com.example.Sdk", "fields": [{"name": "COUNT", "type": "int"}]}]})",
       false},
      {R"({"name": "empty", "classes": [{"name": "com.example.Sdk", "fields": [{"name": "EMPTY", "type": "string"}]}]})",
       false},
      {R"({"name": "no field", "classes": [{"name": "com.example.Sdk", "fields": ["NOPE"]}]})", false},
      {R"({"name": "m", "classes": [{"name": "com.example.Sdk", "methods": [{"name": "isInitialized", "isBool": true},
          {"name": "getInstance", "requireContext": true}]}]})",
       true},
      {R"({"name": "m false", "classes": [{"name": "com.example.Sdk", "methods": [{"name": "isBroken", "isBool": true}]}]})",
       false},
      // a name from the list never runs anything the table does not hold
      {R"({"name": "m unknown", "classes": [{"name": "com.example.Sdk", "methods": [{"name": "exit"}]}]})", false},
      {R"({"name": "runtime", "classes": [{"name": "java.lang.Runtime", "methods": [{"name": "getRuntime"}]}]})",
       false},
  };
  for (const Case& c : cases) EXPECT_EQ(inspector().validateRequireLib(Lib(c.json)).IsValid, c.valid) << c.json;

  auto row = inspector().validateRequireLib(
      Lib(R"({"name": "none", "deps": [{"name": "d", "classesName": ["com.example.Sdk"]}]})"));
  EXPECT_FALSE(row.IsValid);
  ASSERT_EQ(row.deps.size(), 1u);
  EXPECT_TRUE(row.deps[0].IsValid) << "dependencies are checked whatever their parent's result";
}

TEST_F(InspectorTest, ThePanelListsRowsDepthFirstIndentedWithTheContentHeightToMatch) {
  // Nested two levels deep, with a row after the nested ones, so that a breadth-first order or an
  // indent not taken back would be noticed.
  Rows rows{{"Firebase Google Service", false, {}},
            {"lib", true, {{"dep1", true, {{"dep1a", false, {}}, {"dep1b", true, {}}}}, {"dep2", true, {}}}},
            {"next", true, {}}};
  GameObject& canvas = inspector().BuildPanel(rows);
  GameObject* content = canvas.Find("ScrollView/Viewport/Content");
  ASSERT_TRUE(content);
  struct Want {
    const char* name;
    int index, depth;
    bool valid;
  } want[] = {{"Firebase Google Service", 0, 0, false},
              {"lib", 1, 0, true},
              {"dep1", 2, 1, true},
              {"dep1a", 3, 2, false},
              {"dep1b", 4, 2, true},
              {"dep2", 5, 1, true},
              {"next", 6, 0, true}};
  ASSERT_EQ(content->transform().childCount(), 7);
  for (const Want& w : want) {
    GameObject* item = content->Find(std::string("Item ") + w.name);
    ASSERT_TRUE(item) << w.name;
    auto* rect = item->GetComponent<RectTransform>();
    // Each level moves a row 20 to the right and each index 80 down: dep1a, at index 3 and depth
    // 2, belongs at x = 20 + 40 = 60 and y = -100 - 240 = -340.
    EXPECT_EQ(rect->anchoredPosition(), Vec2(20 + 20.0f * w.depth, -100 - 80.0f * w.index)) << w.name;
    EXPECT_EQ(item->GetComponent<Text>()->color, (w.valid ? Color{0, 1, 0, 1} : Color{1, 0, 0, 1})) << w.name;
  }
  // Seven rows give 560 + 180 = 740. The count takes in nested rows; the three top-level ones
  // alone would give 420.
  EXPECT_EQ(content->GetComponent<RectTransform>()->sizeDelta().y, 7 * 80 + 180);
  GameObject& empty = inspector().BuildPanel({{"Firebase Google Service", false, {}}});
  EXPECT_EQ(empty.Find("ScrollView/Viewport/Content")->GetComponent<RectTransform>()->sizeDelta().y, 260);
  auto* scroll = canvas.Find("ScrollView")->GetComponent<ScrollRect>();
  EXPECT_FALSE(scroll->horizontal);
  EXPECT_TRUE(scroll->vertical);

  // Close removes the whole panel and nothing else.
  Ref<GameObject> panel = &canvas, other = &empty;
  canvas.Find("CloseButton")->GetComponent<Button>()->Click();
  // The effect of the click is checked after a step, in which the requested destruction is carried
  // out.
  Steps(1);
  EXPECT_FALSE(panel);
  EXPECT_TRUE(other) << "only the panel whose Close was pressed goes";
}

TEST_F(InspectorTest, ShowInfoSpinsUntilTheRowsArriveAndShowsWhatItHasWhenTheListIsBad) {
  int hits = 0;
  LoopbackServer server([&](const std::string& p) { return Server(p, "odd-jobs-7", "not json", &hits); });
  Hosts(server);
  ExpectErrors();  // the bad list is reported
  // This test has no task to await, so it watches the scene for the spinner's canvas and then for
  // the panel's.
  inspector().ShowInfo();
  EXPECT_TRUE(engine().activeScene().Find("LoadingCanvas")) << "the spinner turns while the checks run";
  auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (!engine().activeScene().Find("Canvas") && std::chrono::steady_clock::now() < end) {
    Steps(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  // One more step lets the spinner's canvas go before it is looked for below.
  Steps(1);
  ASSERT_TRUE(engine().activeScene().Find("Canvas")) << "the rows obtained are shown";
  EXPECT_TRUE(engine().activeScene().Find("Canvas/ScrollView/Viewport/Content/Item Firebase Google Service"));
  EXPECT_FALSE(engine().activeScene().Find("LoadingCanvas")) << "the spinner stopped";
  EXPECT_TRUE(console().Contains("cannot be read"));
}

TEST_F(InspectorTest, TheSpinnersRoutineEndsWithItsCanvas) {
  VessaSdk::LoadingIndicatorWithoutComponent spinner;
  spinner.StartLoading();
  Steps(3);
  // The angle is read before the scene is replaced, as rectTransform belongs to the canvas that
  // goes away with it.
  float turned = spinner.rectTransform->transform().localEulerAngles().z;
  EXPECT_GT(turned, 0.0f);
  engine().ReplaceActiveScene("Other");  // a scene load takes the canvas away
  // These steps would turn a canvas that no longer exists if the routine were not tied to its
  // life.
  Steps(3);
  EXPECT_FALSE(spinner.canvasAlive());
  spinner.StopLoading();  // harmless once the canvas has gone
  Steps(1);
}

}  // namespace
}  // namespace oj::test
