/*
 * Plays starts of the game against a level download service whose remote configuration is a file
 * in a temporary directory and whose HTTP client is a fake. Remote writes the descriptor, then
 * Start builds a kernel object with the configuration controller and the service, and Run also
 * steps the frames in which the answers arrive. Preferences, cached bundles and the directory
 * outlive a run within one test, so a second Run behaves like the next launch. The last test swaps
 * the fake for the curl client and a loopback server.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <utility>

#include "kernel/download_level_manager.h"
#include "platform/net/http_client.h"
#include "platform/storage/file_io.h"
#include "tests/kernel/kernel_fixture.h"
#include "tests/support/loopback_server.h"

namespace oj {
namespace {

namespace fs = std::filesystem;

// Answers each request on the poll after it was made, from a table of bodies by URL.
class FakeHttp : public platform::HttpClient {
 public:
  // The answer is looked up when the request is made and held until Poll, so changing bodies
  // afterwards does not affect a request already pending. A URL without a body gives a 404.
  platform::HttpRequestId Get(const platform::HttpRequest& request,
                              std::function<void(const platform::HttpResponse&)> done) override {
    urls.push_back(request.url);
    platform::HttpResponse r;
    if (auto it = bodies.find(request.url); it != bodies.end()) {
      r.ok = true;
      r.status = 200;
      r.body = it->second;
    } else {
      r.status = 404;
      r.error = "not found";
    }
    // The callback and the response are copied into the closure, because both are gone from this
    // scope by the time Poll runs it.
    pending.push_back([done, r] { done(r); });
    return ++next;
  }
  // Does nothing, so a request once made is still answered at the next Poll.
  void Cancel(platform::HttpRequestId) override {}
  void Poll() override {
    // The batch is taken out before its callbacks run. A callback may call Get again, which would
    // otherwise grow the vector being walked; the new request waits for the next Poll instead.
    auto batch = std::move(pending);
    pending.clear();
    for (auto& fn : batch) fn();
  }
  int Pending() const override { return static_cast<int>(pending.size()); }

  std::map<std::string, std::string> bodies;
  std::vector<std::string> urls;
  std::vector<std::function<void()>> pending;
  platform::HttpRequestId next = 0;
};

// The virtual destructor makes the type polymorphic, which the dynamic_cast in the subtype test
// depends on.
struct Level {
  virtual ~Level() = default;
  int number = 0;
  std::string name;
};
// Found by nlohmann::json through argument-dependent lookup. A missing number throws, while a
// missing name leaves the string empty.
void from_json(const nlohmann::json& j, Level& l) {
  l.number = j.at("number").get<int>();
  if (j.contains("name")) l.name = j.at("name").get<std::string>();
}
struct BossLevel : Level {};

class DownloadLevelTest : public test::KernelTest {
 protected:
  void SetUp() override {
    KernelTest::SetUp();
    // Process id and test name together keep the directories of tests that run side by side apart.
    dir = fs::temp_directory_path() / ("oj_bundles_" + std::to_string(::getpid()) + "_" +
                                       testing::UnitTest::GetInstance()->current_test_info()->name());
    // Process ids are reused, so an old directory of the same name may still hold cached files.
    fs::remove_all(dir);
    fs::create_directories(dir);
    ServiceSettings::LoadText(R"({"remoteConfig": "remote.json"})", dir.string());
    http = std::make_shared<FakeHttp>();
    Network::SetHttpClient(http);
    // This hook is static and captures the fixture, so TearDown has to clear it before the fixture
    // goes away.
    RecordLinks::postDownloadLevelData = [this](const std::string& phase, const std::string& id) {
      records.push_back(phase + " " + id);
    };
  }
  void TearDown() override {
    RecordLinks::postDownloadLevelData = nullptr;
    KernelTest::TearDown();
    fs::remove_all(dir);
  }
  // A remote descriptor for the run, fetched before the service starts.
  void Remote(const std::string& descriptor) {
    // An empty descriptor leaves the key out altogether. Otherwise the descriptor is stored as a
    // string inside the outer JSON, so a malformed one still travels in a valid file.
    nlohmann::json j = nlohmann::json::object();
    if (!descriptor.empty()) j["remote_level_data"] = descriptor;
    platform::SaveFileAtomically((dir / "remote.json").string(), j.dump());
  }
  // One start of the game: kernel, remote configuration and the service, then `frames` frames.
  DownloadLevelManager* Run(int frames = 60) {
    auto* d = Start(http);
    Steps(frames);
    return d;
  }
  // The same start over `client`, not yet stepped.
  DownloadLevelManager* Start(std::shared_ptr<platform::HttpClient> client) {
    // The shared configuration is static and would carry the previous run's values into this one.
    SharedRemoteConfigController::ResetForNewRun();
    Network::SetHttpClient(std::move(client));
    auto* o = Make("kernel" + std::to_string(++runs));
    // The object stays inactive while it is put together, so its components wake with the others
    // already in place.
    o->SetActive(false);
    o->AddComponent<Kernel>();
    auto* rc = o->AddComponent<RemoteConfigController>();
    rc->defaultConfigs.emplace_back(RemoteConfigKey::remote_level_data, "");
    auto* d = o->AddComponent<DownloadLevelManager>();
    o->SetActive(true);
    rc->FetchDataAsync(true);
    return d;
  }
  // The URL is pasted in without escaping, so it must not contain quotes or backslashes.
  static std::string Descriptor(const std::string& url) { return R"({"url": ")" + url + R"(", "order": 2})"; }

  fs::path dir;
  std::shared_ptr<FakeHttp> http;
  std::vector<std::string> records;
  int runs = 0;
};

TEST_F(DownloadLevelTest, IdsGiveLevelRangesAndBadOnesAreRefused) {
  struct Case {
    const char* url;
    int start, end;
  };
  // The last two underscore-separated parts of the id are the range, and the name before them may
  // hold underscores itself: a_b_5_30 gives 5 to 30. An id ending in "alllevel", in upper or lower
  // case, gives 1 to 999999.
  for (const Case& c : {Case{"https://x/b/forest_20_40", 20, 40}, Case{"https://x/pack_AllLevel", 1, 999999},
                        Case{"alllevel", 1, 999999}, Case{"https://x/a_b_5_30", 5, 30}}) {
    auto d = LevelRemoteConfigData::Parse(Descriptor(c.url));
    EXPECT_EQ(d.levelStart, c.start) << c.url;
    EXPECT_EQ(d.levelEnd, c.end) << c.url;
  }
  EXPECT_EQ(LevelRemoteConfigData::Parse(Descriptor("https://x/y/forest_20_40")).id, "forest_20_40");
  // An absent url, a value that is not an object, a url of the wrong type and text that does not
  // parse must all end as runtime_error. The exceptions of nlohmann::json do not derive from it,
  // so one passing straight through would fail here.
  for (const char* bad : {"{}", "[1]", "{\"url\": 3}", "not json"})
    EXPECT_THROW(LevelRemoteConfigData::Parse(bad), std::runtime_error) << bad;
  EXPECT_THROW(LevelRemoteConfigData::Parse(Descriptor("https://x/forest_20_x")), std::runtime_error);
}

TEST_F(DownloadLevelTest, DownloadsForPlayersUpToTheStartLevelAndCachesByDigest) {
  const std::string url = "https://levels.example/pack_5_30";
  http->bodies[url] = LevelBundle::Write({{"level7.json", R"({"number": 7, "name": "attic"})"}});
  Remote(Descriptor(url));
  // Level 5 equals the start of the range 5 to 30, the highest level that is still accepted; the
  // next test shows 6 being turned away.
  Prefs::SetInt("user_property_level", 5);
  DownloadLevelManager* d = Run();
  EXPECT_FALSE(d->outOfSegment);
  ASSERT_TRUE(d->assetBundle.has_value());
  EXPECT_TRUE(d->Initialized());
  EXPECT_EQ(records, (std::vector<std::string>{"start pack_5_30", "success pack_5_30"}));
  EXPECT_EQ(Prefs::GetString("LAST_REMOTE_LEVEL_DATA_ID"), "pack_5_30");
  std::string cache = DownloadLevelManager::CacheFileFor("pack_5_30");
  EXPECT_TRUE(fs::exists(cache));
  EXPECT_EQ(fs::path(cache).filename().string().size(), 32u + 7u);  // 128-bit hex digest + ".bundle"

  auto level = d->GetData<Level>("level7.json");
  ASSERT_TRUE(level);
  EXPECT_EQ(level->name, "attic");
  // mapId tells where the last data came from: the bundle's id after a hit, and an empty string
  // once the fallback has supplied the level.
  EXPECT_EQ(DownloadLevelManager::mapId, "pack_5_30");
  auto fallback = d->GetData<Level>("missing.json", [](const std::string&) {
    auto l = std::make_shared<Level>();
    l->number = -1;
    return l;
  });
  EXPECT_EQ(fallback->number, -1);
  EXPECT_EQ(DownloadLevelManager::mapId, "");

  // Next start, now past the start level: the known id skips the level test and comes from the
  // cache, and no record is posted again.
  Prefs::SetInt("user_property_level", 9);
  records.clear();
  // The fake could still serve this URL, so it is the empty request list, not the presence of the
  // bundle, that proves the cache was used.
  http->urls.clear();
  DownloadLevelManager* again = Run();
  EXPECT_TRUE(again->assetBundle.has_value());
  EXPECT_TRUE(http->urls.empty());
  EXPECT_TRUE(records.empty());
}

TEST_F(DownloadLevelTest, PlayersPastTheStartLevelAreOutOfSegmentExceptForAllLevels) {
  Prefs::SetInt("user_property_level", 6);
  Remote(Descriptor("https://levels.example/pack_5_30"));
  DownloadLevelManager* d = Run();
  EXPECT_TRUE(d->outOfSegment);
  EXPECT_TRUE(http->urls.empty());
  // With neither a bundle nor a fallback the result is null.
  EXPECT_EQ(d->GetData<Level>("level7.json"), nullptr);
  EXPECT_TRUE(console().Contains("DownloadLevelManager: default!!"));

  const std::string all = "https://levels.example/pack_alllevel";
  http->bodies[all] = LevelBundle::Write({});
  // By the start-level rule 80 would be refused, as the range starts at 1; an all-levels id is
  // exempt from it. A bundle with no entries still counts as loaded.
  Prefs::SetInt("user_property_level", 80);
  Remote(Descriptor(all));
  DownloadLevelManager* everyone = Run();
  EXPECT_FALSE(everyone->outOfSegment);
  EXPECT_TRUE(everyone->assetBundle.has_value());
}

TEST_F(DownloadLevelTest, FailuresPostFailedAndTruncatedBundlesAreNotKept) {
  const std::string url = "https://levels.example/pack_1_9";
  // The transfer itself succeeds with status 200. The fault lies in the contents, so it has to be
  // found when the bundle is read.
  http->bodies[url] = LevelBundle::Write({{"a.json", R"({"number": 1})"}}).substr(0, 30);
  Remote(Descriptor(url));
  DownloadLevelManager* d = Run();
  EXPECT_FALSE(d->assetBundle.has_value());
  // A failed download still finishes initialisation, otherwise the kernel would be left waiting
  // for this service.
  EXPECT_TRUE(d->Initialized());
  EXPECT_EQ(records, (std::vector<std::string>{"start pack_1_9", "failed pack_1_9"}));
  // A failed start leaves no such key behind, and the start further down posts its records again.
  EXPECT_FALSE(Prefs::HasKey("DOWN_LOAD_LEVEL_LOG"));
  EXPECT_FALSE(fs::exists(DownloadLevelManager::CacheFileFor("pack_1_9")));
  EXPECT_TRUE(console().Contains("the bundle stops early"));

  http->bodies.erase(url);  // unreachable: records again on the next start
  records.clear();
  Run();
  EXPECT_EQ(records, (std::vector<std::string>{"start pack_1_9", "failed pack_1_9"}));
}

TEST_F(DownloadLevelTest, MalformedDescriptorKeepsTheGoodCachedOneAndStillInitialises) {
  ExpectErrors();
  Prefs::SetString("CACHED_REMOTE_VALUE", Descriptor("https://levels.example/pack_1_9"));
  Remote("{\"url\": ");
  DownloadLevelManager* d = Run();
  // The cached descriptor is kept but not used in this run: its range starts at 1, yet the player
  // is out of segment.
  EXPECT_TRUE(d->outOfSegment);
  EXPECT_TRUE(d->Initialized());
  EXPECT_EQ(Prefs::GetString("CACHED_REMOTE_VALUE"), Descriptor("https://levels.example/pack_1_9"));
  EXPECT_EQ(console().Errors().size(), 1u);
}

TEST_F(DownloadLevelTest, OfflineStartUsesTheCachedDescriptor) {
  const std::string url = "https://levels.example/pack_1_9";
  http->bodies[url] = LevelBundle::Write({{"a.json", R"({"number": 1})"}});
  Prefs::SetString("CACHED_REMOTE_VALUE", Descriptor(url));
  Remote("");
  device->online = false;
  DownloadLevelManager* d = Run();
  EXPECT_FALSE(d->outOfSegment);
  EXPECT_TRUE(d->assetBundle.has_value());
  device->online = true;
  DownloadLevelManager* online = Run();
  EXPECT_TRUE(online->outOfSegment);  // online with an empty value: out even with a cached one
}

TEST_F(DownloadLevelTest, DownloadedJsonNamesOnlyRegisteredSubtypes) {
  JsonSubtypes<Level>::Register<BossLevel>("boss");
  const std::string url = "https://levels.example/pack_1_9";
  http->bodies[url] = LevelBundle::Write({{"boss.json", R"({"$type": "boss", "number": 3})"},
                                          {"evil.json", R"({"$type": "std::filesystem::path", "number": 3})"}});
  Remote(Descriptor(url));
  DownloadLevelManager* d = Run();
  auto boss = d->GetData<Level>("boss.json");
  ASSERT_TRUE(boss);
  EXPECT_NE(dynamic_cast<BossLevel*>(boss.get()), nullptr);
  EXPECT_THROW(d->GetData<Level>("evil.json"), std::runtime_error);
}

TEST_F(DownloadLevelTest, BundleRefusesEveryCutOfItsBytes) {
  // The second entry contains a line feed, so a reader that took line ends for the end of an entry
  // would cut it short.
  std::string whole = LevelBundle::Write({{"a.json", "{\"x\":1}"}, {"b/c.txt", "line\nline"}});
  auto b = LevelBundle::Parse(whole);
  ASSERT_TRUE(b);
  EXPECT_EQ(*b->Text("b/c.txt"), "line\nline");
  // The cuts run from the empty string to one byte short of the whole.
  for (size_t cut = 0; cut < whole.size(); ++cut) EXPECT_FALSE(LevelBundle::Parse(whole.substr(0, cut))) << cut;
  // An entry name that climbs out of its directory is refused.
  EXPECT_FALSE(LevelBundle::Parse("ODDJOBS-BUNDLE 1\n../x\n1\na\nEND\n"));
}

TEST_F(DownloadLevelTest, DownloadsARealBundleFromALoopbackServer) {
  std::string bundle = LevelBundle::Write({{"l.json", R"({"number": 12})"}});
  // The handler refers to bundle, which is declared before the server and so is destroyed after
  // it.
  test::LoopbackServer server([&](const std::string& path) {
    return path == "/bundles/pack_1_20" ? test::HttpAnswer(200, bundle) : test::HttpAnswer(404, "");
  });
  std::shared_ptr<platform::HttpClient> curl = platform::MakeCurlHttpClient();
  http = nullptr;
  Remote(Descriptor(server.Url("/bundles/pack_1_20")));
  auto* d = Start(curl);
  // A real socket needs real time, which stepping frames alone does not give. The loop sleeps 2 ms
  // after each frame and gives up after 600 turns, a little over a second.
  for (int i = 0; i < 600 && !d->assetBundle; ++i) {
    Steps(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  ASSERT_TRUE(d->assetBundle.has_value());
  EXPECT_EQ(d->GetData<Level>("l.json")->number, 12);
  EXPECT_EQ(server.requests(), 1);
}

}  // namespace
}  // namespace oj
