#pragma once
// By-level remote values: a remote key holds {"data": [{"key": level, "value": v}, ...]} with
// thresholds ascending; the value in force is the one of the highest threshold reached. The walk
// stops at the first threshold above the level.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "kernel/remote_config_key.h"

namespace oj {

struct KeyConditionBase {
  int key = 0;  // the level from which the entry applies
};
struct IntKeyCondition : KeyConditionBase {
  int value = 0;
};
struct StringByCondition : KeyConditionBase {
  std::string value;
};

struct IntByLevelCollection {
  std::optional<std::vector<IntKeyCondition>> data;
};
struct StringByLevelCollection {
  std::optional<std::vector<StringByCondition>> data;
};

class IntByLevelCollectionRemote : public IntByLevelCollection {
 public:
  explicit IntByLevelCollectionRemote(RemoteConfigKey k) : key(k) {}
  // Reads the collection from the key's remote text; throws on text that does not read.
  void Load();
  RemoteConfigKey key;
};

class StringByLevelCollectionRemote : public StringByLevelCollection {
 public:
  explicit StringByLevelCollectionRemote(RemoteConfigKey k) : key(k) {}
  void Load();
  std::string GetKey() const { return EnumName(key); }
  std::string GetString() const;
  RemoteConfigKey key;
};

// The value in force for a level; `level` is read afresh at each step of the walk.
template <class Entry, class V, class LevelFn>
V ValueByLevel(const std::optional<std::vector<Entry>>& data, LevelFn level, V defaultValue) {
  if (!data) return defaultValue;
  V result = defaultValue;
  for (const Entry& e : *data) {
    if (level() < e.key) break;
    result = e.value;
  }
  return result;
}

// Parses the remote JSON of one collection; throws std::runtime_error naming the fault.
std::optional<std::vector<IntKeyCondition>> ParseIntByLevel(const std::string& text);
std::optional<std::vector<StringByCondition>> ParseStringByLevel(const std::string& text);
std::string ToJson(const IntByLevelCollection& c);
std::string ToJson(const StringByLevelCollection& c);

template <>
struct Codec<IntByLevelCollection> {
  static void Load(IntByLevelCollection& f, const DataNode& n, LoadContext& ctx);
};
template <>
struct Codec<StringByLevelCollection> {
  static void Load(StringByLevelCollection& f, const DataNode& n, LoadContext& ctx);
};

// Writes sample JSON of the format to the console (an authoring aid bound in a scene).
class JsonSampleCreator : public Behaviour {
 public:
  DESCRIBE(JsonSampleCreator, Behaviour, Optional(interstitialTimeGapByLevel, rewardedAdIdByLevel, test1),
           Calls(LogTimeGap))
  void LogTimeGap();

  IntByLevelCollection interstitialTimeGapByLevel;
  StringByLevelCollection rewardedAdIdByLevel;
  int test1 = 0;  // nothing reads it
};

}  // namespace oj
