/*
 * Follows remote settings from a JSON file through the client, the controller and the copies in
 * Prefs to the helpers and preferences that read them. A test writes the file, fetches, and lets a
 * few frames pass so that completion and activation are delivered. Reads can be answered by the
 * client's activated values, the mirror in Prefs or a default, and much of the file settles which
 * source wins after a success, a failure or a bad value. The client's cache file and Prefs outlive
 * a reset of the controller's static state, which is how a later run is imitated.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "engine/core/log_once.h"
#include "kernel/remote_config_helper.h"
#include "kernel/remote_prefs.h"
#include "platform/log_hook.h"
#include "platform/services/local_remote_config.h"
#include "tests/kernel/kernel_fixture.h"

namespace oj {
namespace {

namespace fs = std::filesystem;

class RemoteConfigTest : public test::KernelTest {
 protected:
  void SetUp() override {
    KernelTest::SetUp();
    // Process id and test name keep tests that run at the same time out of each other's folder;
    // leftovers under the same name are removed before use.
    dir = fs::temp_directory_path() / ("oj_remote_" + std::to_string(::getpid()) + "_" +
                                       testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override {
    KernelTest::TearDown();
    fs::remove_all(dir);
  }
  // The temporary stream closes at the end of the statement, so the text is on disk before a fetch
  // can read it.
  void WriteRemote(const std::string& json) { std::ofstream(dir / "remote.json") << json; }
  // A client over the file, kept in the data folder; installed as the game's client.
  platform::LocalRemoteConfig& UseFileClient() {
    platform::LocalRemoteConfigOptions o;
    o.source = (dir / "remote.json").string();
    o.cacheFile = (dir / "remote_config.json").string();
    // Each call builds a new client on the same two paths. A second call therefore acts like a
    // restart: activated values return from the cache file, nothing else does.
    client = std::make_shared<platform::LocalRemoteConfig>(o);
    SharedRemoteConfigController::SetClient(client);
    return *client;
  }
  RemoteConfigController* MakeController() {
    // Inactive while the lists are filled, so activation finds them complete. The first list is
    // keyed by enum, the second by plain text.
    auto* o = Make("remote");
    o->SetActive(false);
    auto* rc = o->AddComponent<RemoteConfigController>();
    rc->defaultConfigs.emplace_back(RemoteConfigKey::check_internet_time_gap, 30);
    rc->defaultConfigs.emplace_back(RemoteConfigKey::force_update, "");
    rc->defaultConfigs2.emplace_back("delay_after_in_load_before_ads", 1.0f);
    o->SetActive(true);
    return rc;
  }
  void Fetch(RemoteConfigController* rc) {
    // Starts the fetch and gives it frames to complete and activate; without them the old values
    // would still answer.
    rc->FetchDataAsync(true);
    Steps(3);
  }

  fs::path dir;
  // Shared with the controller, and kept here so that tests can read its journal or make it fail.
  std::shared_ptr<platform::LocalRemoteConfig> client;
};

TEST_F(RemoteConfigTest, BeforeAnyFetchKeysFallBackAndWarnWhenTheyHaveNoEntry) {
  auto* o = Make("remote");
  o->AddComponent<RemoteConfigController>();
  auto* panel = Make("panel");
  // The accepted log kinds must be set before the panel becomes active, so that it takes in the
  // service warning below.
  panel->SetActive(false);
  panel->AddComponent<UIDebugLog>()->acceptedLogs = {LogType::Service};
  panel->SetActive(true);
  // The controller has no entries at all, so the caller's fallback of 30 comes back and a single
  // warning names the key.
  EXPECT_EQ(RemoteConfigHelper::GetValueInt(RemoteConfigKey::check_internet_time_gap, 30), 30);
  ASSERT_EQ(UIDebugLog::GetLogs().size(), 1u);
  EXPECT_TRUE(
      UIDebugLog::GetLogs()[0].ends_with("not found remote config check_internet_time_gap(so it  also cannot  receive "
                                         "playerpref value from remote, please set it)"));
  EXPECT_FALSE(console().Contains("not found remote config"));  // warnings write no console line
  EXPECT_EQ(RemoteConfigHelper::GetValueString(RemoteConfigKey::force_update, false), "");
}

TEST_F(RemoteConfigTest, FirstSuccessfulFetchActivatesMirrorsAndAnnouncesOnce) {
  WriteRemote(R"({"check_internet_time_gap": 12, "force_update": "{\"set\":true}",
                  "delay_after_in_load_before_ads": 1.5, "ablv1": 1})");
  UseFileClient();
  auto* rc = MakeController();
  int announced = 0;
  SharedRemoteConfigController::OnInitialized.Action().Connect(rc, [&](bool) {
    ++announced;
    // Activation has finished before anyone is told.
    EXPECT_EQ(RemoteConfigHelper::GetValueInt(RemoteConfigKey::check_internet_time_gap, 30), 12);
  });
  rc->SetDefaults();
  Fetch(rc);
  EXPECT_EQ(SharedRemoteConfigController::FetchStatus, ConfigFetchStatus::Fetched);
  EXPECT_TRUE(FireBaseLink::FireBaseRemoteReady);
  EXPECT_EQ(announced, 1);
  // After activation each value is also stored under its key with the prefix remote_value_, in the
  // type of its default entry. Later runs read this mirror before their own fetch.
  EXPECT_EQ(Prefs::GetInt("remote_value_check_internet_time_gap"), 12);
  EXPECT_EQ(Prefs::GetString("remote_value_force_update"), "{\"set\":true}");
  EXPECT_NEAR(Prefs::GetFloat("remote_value_delay_after_in_load_before_ads"), 1.5f, 1e-6);
  // This key has no default entry, yet the client's value can be read by name.
  EXPECT_EQ(rc->GetValue(std::string("ablv1")).LongValue(), 1);
  EXPECT_TRUE(console().Contains("Remote data loaded and ready"));

  // A second successful fetch must not announce again, since listeners treat the announcement as
  // the start of the run's remote data.
  Fetch(rc);
  EXPECT_EQ(announced, 1);
}

TEST_F(RemoteConfigTest, LaterRunBeforeItsFetchReadsTheMirrorAndFailedFetchKeepsActivatedValues) {
  WriteRemote(R"({"check_internet_time_gap": 12, "force_update": "new"})");
  UseFileClient();
  auto* rc = MakeController();
  Fetch(rc);

  // The next run: the same store and data folder, no network.
  SharedRemoteConfigController::ResetForNewRun();
  // The new client has fetched nothing in this run, so the 12 below comes from what the first run
  // kept and not from the fallback of 30.
  auto& next = UseFileClient();
  EXPECT_EQ(RemoteConfigHelper::GetValueInt(RemoteConfigKey::check_internet_time_gap, 30), 12);
  next.SetFailing(true);
  Fetch(rc);
  EXPECT_EQ(SharedRemoteConfigController::FetchStatus, ConfigFetchStatus::FetchedFail);
  EXPECT_FALSE(FireBaseLink::FireBaseRemoteReady);
  EXPECT_TRUE(console().Contains("Fetch encountered an error."));
  // Integers take the client's values activated in the earlier run; a text by key takes the mirror.
  EXPECT_EQ(RemoteConfigHelper::GetValueInt(RemoteConfigKey::check_internet_time_gap, 30), 12);
  // The client's cache still holds "new", so a different text in the mirror reveals which of the
  // two sources answered.
  Prefs::SetString("remote_value_force_update", "mirror");
  EXPECT_EQ(RemoteConfigHelper::GetValueString(RemoteConfigKey::force_update), "mirror");
}

TEST_F(RemoteConfigTest, BadRemoteTextIsLoggedAndLeavesTheLastGoodValues) {
  WriteRemote(R"({"check_internet_time_gap": 12})");
  UseFileClient();
  auto* rc = MakeController();
  Fetch(rc);
  // Text that does not parse fails the whole fetch, and the values activated before it stay in
  // force.
  WriteRemote("{not json");
  Fetch(rc);
  EXPECT_EQ(SharedRemoteConfigController::FetchStatus, ConfigFetchStatus::FetchedFail);
  EXPECT_TRUE(console().Contains("not valid JSON"));
  EXPECT_EQ(RemoteConfigHelper::GetValueInt(RemoteConfigKey::check_internet_time_gap, 30), 12);

  // Here the JSON is valid and just the value is unusable, so the refusal happens when the value
  // is converted.
  WriteRemote(R"({"check_internet_time_gap": "soon"})");
  Fetch(rc);
  // A value of the wrong type counts as absent: the mirror of the last good fetch answers.
  EXPECT_EQ(RemoteConfigHelper::GetValueInt(RemoteConfigKey::check_internet_time_gap, 30), 12);
  EXPECT_TRUE(console().Contains("is not a whole number"));
}

TEST_F(RemoteConfigTest, ValuesThatDoNotFitTheirTypeAreRefusedOnceAndProgressSurvivesTheNextStart) {
  // Opened on a real folder because the end of the test saves the store and reads it back; the two
  // levels stand for progress that bad remote values must not cost.
  Prefs::Open(dir.string());
  Prefs::SetInt("Level0", 2);
  Prefs::SetInt("Level1", 2);
  WriteRemote(R"({"delay_after_in_load_before_ads": 1.5, "check_internet_time_gap": 12})");
  UseFileClient();
  auto* rc = MakeController();
  rc->SetDefaults();
  Fetch(rc);
  PlayerPrefRemoteFloat delay("delay_after_in_load_before_ads", 1.0f);
  PlayerPrefRemoteInt gap(RemoteConfigKey::check_internet_time_gap, 30);
  // Both settings are read while the remote values are good, which sets 1.5 and 12 as the values
  // every bad answer below must leave alone.
  ASSERT_FLOAT_EQ(delay.Value(), 1.5f);
  ASSERT_EQ(gap.Value(), 12);
  // Digits alone, but 200,000 of them, so the size of the number and not its form is what rules it
  // out. In the table below, 1e39 fits a double but exceeds the float maximum of about 3.4e38;
  // 4294967296 is 2^32 and would wrap to 0 in 32 bits; -2147483649 is one below the smallest int.
  const std::string enormous = "\"" + std::string(200'000, '9') + "\"";
  // For the float setting, then the integer one.
  const std::pair<std::string, std::string> answers[] = {
      {"1e39", "4294967296"}, {"-1e39", "-2147483649"}, {"\"NaN\"", "\"NaN\""},
      {"\"inf\"", "1e39"},    {"[1, 2]", "[1, 2]"},     {"{\"a\": 1}", "{\"a\": 1}"},
      {"true", "true"},       {"\"12 s\"", "12.5"},     {enormous, enormous},
  };
  for (const auto& [delayText, gapText] : answers) {
    SCOPED_TRACE(delayText.substr(0, 20) + " / " + gapText.substr(0, 20));
    WriteRemote(R"({"delay_after_in_load_before_ads": )" + delayText + R"(, "check_internet_time_gap": )" + gapText +
                "}");
    // Warnings given once are remembered across the process. Forgetting them for each answer lets
    // the check below demand exactly one per key, and not zero from the second answer on.
    ForgetWarningsGivenOnce();
    console().Clear();
    Fetch(rc);
    // Reading repeatedly shows that a refused value neither slips in later nor fills the log with
    // a line per frame.
    for (int frame = 0; frame < 100; ++frame) {  // read again and again, as the game does
      EXPECT_FLOAT_EQ(delay.Value(), 1.5f);
      EXPECT_EQ(gap.Value(), 12);
      EXPECT_EQ(RemoteConfigHelper::GetValueInt(RemoteConfigKey::check_internet_time_gap, 30), 12);
      EXPECT_FLOAT_EQ(static_cast<float>(RemoteConfigHelper::GetValueDouble("delay_after_in_load_before_ads")), 1.5f);
    }
    for (const char* key : {"delay_after_in_load_before_ads", "check_internet_time_gap"}) {
      int warnings = 0;
      for (const LogLine& l : console().lines())
        if (l.level == LogLevel::Warning && l.text.find(key) != std::string::npos) ++warnings;
      EXPECT_EQ(warnings, 1) << key;
    }
  }
  // A list that is not a list of whole numbers: refused once, the stored list stays.
  PlayerPrefRemoteArrayInt milestones("log_level_start_array", {1, 4});
  WriteRemote(R"({"log_level_start_array": "2,3"})");
  Fetch(rc);
  // The read matters beyond the check: the array preference stores the remote list when it is
  // read, so this is what makes 2,3 the list to fall back on.
  ASSERT_EQ(milestones.Value(), (std::vector<int>{2, 3}));
  WriteRemote(R"({"log_level_start_array": "2,,3,x"})");
  Fetch(rc);
  // Cleared after the fetch, so the single line counted below can come just from the hundred
  // reads.
  console().Clear();
  for (int frame = 0; frame < 100; ++frame) EXPECT_EQ(milestones.Value(), (std::vector<int>{2, 3}));
  EXPECT_EQ(console().lines().size(), 1u);
  EXPECT_TRUE(console().Contains("log_level_start_array"));
  EXPECT_TRUE(console().Errors().empty());

  // The next start reads every finished level back.
  ASSERT_TRUE(Prefs::Save());
  // Opening the same folder again loads the saved file, so the checks that follow see what a
  // restart would see and not values left in memory.
  Prefs::Open(dir.string());
  EXPECT_FALSE(Prefs::StartedFresh());
  EXPECT_EQ(Prefs::GetInt("Level0"), 2);
  EXPECT_EQ(Prefs::GetInt("Level1"), 2);
  EXPECT_FLOAT_EQ(Prefs::GetFloat("delay_after_in_load_before_ads"), 1.5f);
  // Leaves the folder's store before TearDown deletes the folder.
  Prefs::ResetInMemory();
}

TEST_F(RemoteConfigTest, AnswersAndKeptCopiesThatCannotBeUsedAreIgnoredWithoutCrashingOrHanging) {
  // 500,000 open brackets would exhaust the stack of a parser that recurses once per level.
  const std::string deep = "{\"check_internet_time_gap\": " + std::string(500'000, '[') + "}";
  // A kept copy that would crash every later start: ignored with a warning, the defaults kept.
  std::ofstream(dir / "remote_config.json") << deep;
  std::vector<std::string> said;
  // Installed before the client is built, because the client reads its cache file on construction.
  // It is taken off right after, since it refers to the local list.
  platform::SetLogHook([&](platform::Severity, std::string_view text) { said.emplace_back(text); });
  UseFileClient();
  platform::SetLogHook({});
  ASSERT_EQ(said.size(), 1u);
  EXPECT_NE(said[0].find("remote_config.json"), std::string::npos) << "the warning names the file: " << said[0];
  auto* rc = MakeController();
  struct Case {
    const char* name;
    std::function<void(const fs::path&)> plant;
  };
  // Each entry defeats a plain read in its own way: opening a pipe without a writer blocks,
  // /dev/zero has no end, a folder cannot be read as a file, and 2^40 bytes do not fit in memory.
  const Case cases[] = {
      {"nested without end", [&](const fs::path& p) { std::ofstream(p) << deep; }},
      {"a named pipe with no writer", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }},
      {"an endless device", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); }},
      {"a folder", [](const fs::path& p) { fs::create_directory(p); }},
      {"a file of a terabyte",
       [](const fs::path& p) {
         std::ofstream{p};
         // Sets the length without writing the content, so on file systems with sparse files the
         // case takes almost no disk space.
         fs::resize_file(p, std::uintmax_t{1} << 40);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Clears the previous plant so the next can be created under the same name. For the symlink
    // this removes the link and not its target.
    fs::remove_all(dir / "remote.json");
    c.plant(dir / "remote.json");
    console().Clear();
    Fetch(rc);
    EXPECT_EQ(SharedRemoteConfigController::FetchStatus, ConfigFetchStatus::FetchedFail);
    EXPECT_TRUE(console().Contains("remote.json")) << "the warning names the file";
    // The cache was unusable and no fetch has succeeded, so the default of 30 is all that is left.
    EXPECT_EQ(RemoteConfigHelper::GetValueInt(RemoteConfigKey::check_internet_time_gap, 30), 30);
  }
}

TEST_F(RemoteConfigTest, RemotePreferencesCopyNonEmptyValuesWithinTheirRules) {
  WriteRemote(R"({"delay_after_in_load_before_ads": 1.0004, "log_level_start_array": "2,3", "name": ""})");
  auto& c = UseFileClient();
  auto* rc = MakeController();
  PlayerPrefRemoteFloat delay("delay_after_in_load_before_ads", 1.0f);
  PlayerPrefRemoteArrayInt milestones("log_level_start_array", {1, 4});
  PlayerPrefRemoteString name("name", "dflt");
  EXPECT_EQ(milestones.Value(), (std::vector<int>{1, 4}));
  Fetch(rc);
  // 1.0004 is too close to the current 1.0 to count as a change, so neither the value nor the
  // store is touched; the 1.2 fetched later is copied.
  EXPECT_FLOAT_EQ(delay.Value(), 1.0f);
  EXPECT_FALSE(Prefs::HasKey("delay_after_in_load_before_ads"));
  EXPECT_EQ(milestones.Value(), (std::vector<int>{2, 3}));
  // An empty remote text counts as no value, so the default stays.
  EXPECT_EQ(name.Value(), "dflt");
  EXPECT_EQ(name.DefaultValueWhenEmpty(), "dflt");

  WriteRemote(R"({"delay_after_in_load_before_ads": 1.2, "log_level_start_array": "7"})");
  Fetch(rc);
  EXPECT_FLOAT_EQ(delay.Value(), 1.2f);
  EXPECT_EQ(milestones.Value(), (std::vector<int>{7}));
  // After a failed fetch the array keeps its stored list; the float follows the client.
  WriteRemote(R"({"delay_after_in_load_before_ads": 2, "log_level_start_array": "9"})");
  Fetch(rc);  // success: the client now holds 2 and "9", the array stores "9" only when read
  c.SetFailing(true);
  Fetch(rc);
  // The 9 was activated but not read before the failure, so it was not stored and the earlier 7
  // remains.
  EXPECT_EQ(milestones.Value(), (std::vector<int>{7}));
  EXPECT_FLOAT_EQ(delay.Value(), 2.0f);
}

TEST_F(RemoteConfigTest, PauseRefetchesOncePerBucketAfterTheFirstFiveMinutes) {
  UseFileClient();
  WriteRemote("{}");
  auto* rc = MakeController();
  // Counts requests in the client's journal, so no frames need to pass for a fetch to finish.
  auto fetches = [&] { return std::count(client->journal().begin(), client->journal().end(), "Fetch"); };
  struct Case {
    double at;
    long expected;
  };
  // The times fall into buckets of 300 s: 299 is in bucket 0 and fetches nothing, 301 opens bucket
  // 1, 450 is still in it, and 601 opens bucket 2.
  for (const Case& c : {Case{299, 0}, Case{301, 1}, Case{450, 1}, Case{601, 2}}) {
    // The clock is set directly, which avoids simulating ten minutes of frames.
    engine().time().realTime = c.at;
    rc->OnApplicationPause(true);
    rc->OnApplicationPause(false);
    EXPECT_EQ(fetches(), c.expected) << c.at;
  }
}

TEST_F(RemoteConfigTest, ByLevelValuesWalkAscendingThresholds) {
  WriteRemote(
      R"({"by_level_condition_interstitial_time_gap": "{\"data\":[{\"key\":1,\"value\":30},{\"key\":10,\"value\":20},{\"key\":20,\"value\":10}]}",
                  "by_level_condition_inter_rw_time_gap": "{\"data\":[{\"value\":20,\"key\":10},{\"key\":1,\"value\":30}]}",
                  "by_level_condition_ads_ingame_time_gap": "oops",
                  "by_level_condition_max_banner_id": "{\"data\":[{\"key\":2,\"value\":\"b2\"}]}"})");
  ExpectErrors();
  UseFileClient();
  auto* rc = MakeController();
  auto* fb = Make("fb")->AddComponent<test::RecordingFirebase>();
  (void)fb;
  auto db = std::make_shared<DefaultRemoteDatabase>();
  // The key with the unreadable text sits between two good ones, so the last one loading shows
  // that a bad entry does not end the loop.
  db->listIntCollectionKeys = {RemoteConfigKey::by_level_condition_interstitial_time_gap,
                               RemoteConfigKey::by_level_condition_ads_ingame_time_gap,
                               RemoteConfigKey::by_level_condition_inter_rw_time_gap};
  db->listStringCollectionKeys = {RemoteConfigKey::by_level_condition_max_banner_id};
  rc->defaultRemoteDatabase = db;
  constexpr auto gap = RemoteConfigKey::by_level_condition_interstitial_time_gap;
  EXPECT_EQ(rc->GetValueByLevel(gap, 15, 99), 99);  // before the first fetch of the run
  Fetch(rc);
  // The last threshold not above the level wins: level 19 passes 1 and 10 but not 20, giving 20.
  // Level 0 lies below the first threshold and gets the fallback of 99.
  for (auto [level, want] : {std::pair{0, 99}, {1, 30}, {9, 30}, {10, 20}, {19, 20}, {20, 10}, {500, 10}})
    EXPECT_EQ(rc->GetValueByLevel(gap, level, 99), want) << level;
  // These entries are out of order, and the walk stops at the first key above the level. Level 5
  // stops at key 10 at once and gets 99, although key 1 would match; level 15 passes 10 and then
  // 1, so the later 30 replaces 20. The data must therefore be in ascending order.
  constexpr auto rw = RemoteConfigKey::by_level_condition_inter_rw_time_gap;
  EXPECT_EQ(rc->GetValueByLevel(rw, 5, 99), 99);
  EXPECT_EQ(rc->GetValueByLevel(rw, 15, 99), 30);
  // The bad collection is empty and the ones after it still load.
  EXPECT_EQ(rc->GetValueByLevel(RemoteConfigKey::by_level_condition_ads_ingame_time_gap, 5, 7), 7);
  EXPECT_TRUE(console().Contains("by_level_condition_ads_ingame_time_gap:oops"));
  // The text form takes no level argument and uses this stored one: 3 reaches the threshold of 2,
  // while 1 does not and yields the fallback.
  Prefs::SetInt("user_property_level", 3);
  EXPECT_EQ(rc->GetValueByLevel(RemoteConfigKey::by_level_condition_max_banner_id, "plain"), "b2");
  Prefs::SetInt("user_property_level", 1);
  EXPECT_EQ(rc->GetValueByLevel(RemoteConfigKey::by_level_condition_max_banner_id, "plain"), "plain");
}

TEST_F(RemoteConfigTest, DefaultsPreferTheComponentsEntriesAndRefuseRepeatedKeys) {
  ExpectErrors();
  auto* o = Make("remote");
  o->SetActive(false);
  auto* rc = o->AddComponent<RemoteConfigController>();
  auto db = std::make_shared<DefaultRemoteDatabase>();
  // The same key is given 40 on the component, and that entry wins; the database fills in just the
  // keys the component lacks.
  db->defaultConfigs.emplace_back(RemoteConfigKey::interstitial_time_gap, 5);
  db->defaultConfigs.emplace_back(RemoteConfigKey::start_level_show_interstitial, 3);
  rc->defaultRemoteDatabase = db;
  rc->defaultConfigs.emplace_back(RemoteConfigKey::interstitial_time_gap, 40);
  RemoteConfigDefaultByString json("cfg", "");
  json.dataType = DataType::Json;  // no text asset: left out of the merged list
  rc->defaultConfigs2.push_back(json);
  o->SetActive(true);
  EXPECT_EQ(RemoteConfigHelper::GetValueInt(RemoteConfigKey::interstitial_time_gap, 0), 40);
  EXPECT_EQ(RemoteConfigHelper::GetValueInt(RemoteConfigKey::start_level_show_interstitial, 0), 3);
  // The two are the integer keys, each once; the Json entry is missing from the merged list but
  // can still be found by name.
  EXPECT_EQ(rc->AllDefaultConfigs().size(), 2u);
  EXPECT_NE(rc->GetDefault(std::string("cfg")), nullptr);

  UseFileClient();
  // Injects a key the merged defaults already hold. The repeat is logged as an error and the
  // client's journal stays empty, so no defaults reach it, not even the valid ones.
  std::map<std::string, platform::RemoteDefault> inject{{"interstitial_time_gap", std::int64_t{1}}};
  rc->SetDefaults(&inject);
  EXPECT_TRUE(console().Contains("duplicate key interstitial_time_gap at 0"));
  EXPECT_TRUE(client->journal().empty());
}

}  // namespace
}  // namespace oj
