/*
 * Checks that a database serves a copy of a local asset overridden by stored JSON, and that a
 * fetch which brings no text removes the override again. The fake client queues its replies and
 * runs them when polled, so results reach the controller while the engine is stepped and not
 * inside the call. The test wires the kernel, the controller and the database on one inactive
 * object, activates it, and then looks the asset up before and after a fetch.
 */
#include <gtest/gtest.h>

#include "kernel/remote_database.h"
#include "tests/kernel/kernel_fixture.h"

namespace oj {
namespace {

class GameSettingAsset : public DataAsset {
 public:
  DESCRIBE(GameSettingAsset, DataAsset, Optional(speed, title))
  int speed = 1;
  std::string title = "origin";
};

class GameSettingDatabase : public BaseRemoteDatabase<GameSettingAsset> {
 public:
  DESCRIBE(GameSettingDatabase, BaseRemoteDatabaseScript)
};

// Fetches answer with the values the test sets, on the next poll.
class FixedRemote : public platform::RemoteConfigClient {
 public:
  void SetDefaults(std::map<std::string, platform::RemoteDefault>) override {}
  // The reply is queued, with `done` captured by value because the caller's argument is gone by
  // the time Poll runs it.
  void Fetch(double, std::function<void(platform::FetchTaskResult)> done) override {
    pending.push_back([done] { done(platform::FetchTaskResult::Completed); });
  }
  void Activate(std::function<void(bool)> done) override {
    pending.push_back([done] { done(true); });
  }
  // A key that was never set reads as empty text; the typed getters hand that same text to the
  // platform parsers.
  std::string GetString(const std::string& key) const override {
    auto it = values.find(key);
    return it == values.end() ? std::string() : it->second;
  }
  std::optional<std::int64_t> GetLong(const std::string& k) const override {
    return platform::ParseRemoteLong(GetString(k));
  }
  std::optional<double> GetDouble(const std::string& k) const override {
    return platform::ParseRemoteDouble(GetString(k));
  }
  std::optional<bool> GetBool(const std::string& k) const override { return platform::ParseRemoteBool(GetString(k)); }
  platform::LastFetchInfo Info() const override { return {platform::LastFetchStatus::Success}; }
  std::string LastFetchError() const override { return {}; }
  void Poll() override {
    // The queue is emptied before its replies run, so a reply that calls Activate queues for the
    // next Poll instead of growing the vector under the loop.
    auto batch = std::move(pending);
    pending.clear();
    for (auto& fn : batch) fn();
  }
  std::map<std::string, std::string> values;
  std::vector<std::function<void()>> pending;
};

class RemoteDatabaseTest : public test::KernelTest {};

TEST_F(RemoteDatabaseTest, StoredTextOverridesACopyUntilAFetchWithoutItClearsIt) {
  auto remote = std::make_shared<FixedRemote>();
  SharedRemoteConfigController::SetClient(remote);
  Prefs::SetString("game_setting", R"({"speed": 3})");
  auto asset = std::make_shared<GameSettingAsset>();

  auto* o = Make("kernel");
  // Kept inactive until every reference is set, so the components do not wake half wired.
  o->SetActive(false);
  auto* k = o->AddComponent<Kernel>();
  auto* fb = o->AddComponent<test::RecordingFirebase>();
  auto* rc = o->AddComponent<RemoteConfigController>();
  fb->remote = rc;
  k->fireBase = fb;
  auto* db = o->AddComponent<GameSettingDatabase>();
  k->databases = {asset};
  k->remoteDatabases = {db};
  device->memory = 7000;
  o->SetActive(true);
  Steps(1);

  auto copy = Kernel::GetDatabase<GameSettingAsset>();
  ASSERT_TRUE(copy);
  EXPECT_NE(copy, asset);
  EXPECT_EQ(copy->speed, 3);
  EXPECT_EQ(copy->title, "origin");  // absent from the JSON: the origin's value
  EXPECT_EQ(k->FindDatabase<GameSettingAsset>(), asset);

  // The client holds no values, so "game_setting" comes back empty and the stored speed of 3 has
  // to go.
  rc->FetchDataAsync(true);
  Steps(3);
  EXPECT_FALSE(Prefs::HasKey("game_setting"));
  EXPECT_EQ(Kernel::GetDatabase<GameSettingAsset>(), asset);
  // The device's user properties go out on the first successful fetch, once per installation.
  EXPECT_EQ(fb->properties["system_memory"], "7");
  EXPECT_EQ(fb->properties["device_segment"], "high_end");
  EXPECT_EQ(Prefs::GetInt("logSystemState"), 1);
  EXPECT_NE(std::find(fb->events.begin(), fb->events.end(), "app_loading"), fb->events.end());
  EXPECT_NE(std::find(fb->afEvents.begin(), fb->afEvents.end(), "LaunchApp"), fb->afEvents.end());
}

}  // namespace
}  // namespace oj
