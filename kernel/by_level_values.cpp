/*
 * Reads by-level collections from two sources, remote JSON text and scene data, and writes them
 * back as JSON. Remote text goes through DataArray, LevelOf and ParseEntries, which refuse the
 * whole collection on the first bad entry; scene data goes through LoadEntries and the field
 * codecs. Entries keep the order they were written in and are not sorted here, so the text itself
 * must list thresholds ascending for ValueByLevel to work.
 */
#include "kernel/by_level_values.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/core/log.h"
#include "kernel/remote_config_helper.h"
#include "platform/storage/bounded_json.h"

namespace oj {
namespace {

using nlohmann::json;

// The "data" array of a collection's JSON; empty when there is none.
std::optional<json> DataArray(const std::string& text) {
  json j = platform::ParseBoundedJsonOrDiscarded(text);
  if (j.is_discarded()) throw std::runtime_error("by-level value is not valid JSON");
  if (!j.is_object()) throw std::runtime_error("by-level value is not a JSON object");
  auto it = j.find("data");
  // A missing or null list means no collection, which makes ValueByLevel return its default; a
  // list of the wrong type is an error instead.
  if (it == j.end() || it->is_null()) return std::nullopt;
  if (!it->is_array()) throw std::runtime_error("by-level 'data' is not a list");
  return *it;
}

int LevelOf(const json& e) {
  if (!e.is_object()) throw std::runtime_error("by-level entry is not an object");
  auto k = e.find("key");
  // The type is tested before the conversion, so a key such as 3.0 or "3" is refused, as is a
  // whole number that does not fit 32 bits.
  auto level = k == e.end() || !k->is_number_integer() ? std::nullopt : platform::JsonInt32(*k);
  if (!level) throw std::runtime_error("by-level entry has no integer 'key'");
  return *level;
}

// The entries of a collection, each a level "key" and a "value" that `isValue` accepts; a value
// missing or of another type is refused with `refusal`.
template <class Entry>
std::optional<std::vector<Entry>> ParseEntries(const std::string& text, bool (json::*isValue)() const noexcept,
                                               const char* refusal) {
  auto data = DataArray(text);
  if (!data) return std::nullopt;
  std::vector<Entry> out;
  for (auto& e : *data) {
    Entry c;
    c.key = LevelOf(e);
    auto v = e.find("value");
    // The missing value is tested first, because the end iterator must not be dereferenced.
    if (v == e.end() || !((*v).*isValue)()) throw std::runtime_error(refusal);
    if constexpr (std::is_same_v<decltype(c.value), int>) {
      auto fits = platform::JsonInt32(*v);  // a whole number beyond 32 bits is refused, never wrapped
      if (!fits) throw std::runtime_error(refusal);
      c.value = *fits;
    } else {
      c.value = v->get<decltype(c.value)>();
    }
    out.push_back(c);
  }
  return out;
}

}  // namespace

// For example, keys 1 and 10 with values 30 and 20 give two entries; level 5 then reads 30 and
// level 10 reads 20.
std::optional<std::vector<IntKeyCondition>> ParseIntByLevel(const std::string& text) {
  return ParseEntries<IntKeyCondition>(text, &json::is_number_integer, "by-level entry has no integer 'value'");
}

std::optional<std::vector<StringByCondition>> ParseStringByLevel(const std::string& text) {
  return ParseEntries<StringByCondition>(text, &json::is_string, "by-level entry has no text 'value'");
}

void IntByLevelCollectionRemote::Load() {
  std::string text = RemoteConfigHelper::GetValueString(key, false);
  // Empty remote text leaves the present data in force. The assignment comes after parsing, so
  // text that throws leaves it in force as well.
  if (!text.empty()) data = ParseIntByLevel(text);
}

void StringByLevelCollectionRemote::Load() {
  std::string text = GetString();
  // Unlike the integer collection, empty text clears the data here, and lookups fall back to their
  // default.
  data = text.empty() ? std::nullopt : ParseStringByLevel(text);
}

std::string StringByLevelCollectionRemote::GetString() const { return RemoteConfigHelper::GetValueString(key, false); }

// An absent collection is written as an empty list, so reading the text back gives a list without
// entries rather than none.
std::string ToJson(const IntByLevelCollection& c) {
  json arr = json::array();
  if (c.data)
    for (auto& e : *c.data) arr.push_back(json{{"key", e.key}, {"value", e.value}});
  return json{{"data", arr}}.dump();
}

std::string ToJson(const StringByLevelCollection& c) {
  json arr = json::array();
  if (c.data)
    for (auto& e : *c.data) arr.push_back(json{{"key", e.key}, {"value", e.value}});
  return json{{"data", arr}}.dump();
}

namespace {
// The scene-data counterpart of ParseEntries: readValue loads the value with the codec of its
// type. It is stricter about the list, since a missing "data" is an error here and not an absent
// collection.
template <class Entry, class ReadValue>
std::vector<Entry> LoadEntries(const DataNode& n, LoadContext& ctx, ReadValue readValue) {
  if (!n.IsMap()) ThrowBadValue(n, "{data: [{key: level, value: v}, ...]}");
  const DataNode* data = n.Get("data");
  if (!data || !data->IsSequence()) ThrowBadValue(n, "{data: [...]}");
  std::vector<Entry> out;
  for (auto& item : data->items) {
    const DataNode* k = item.Get("key");
    const DataNode* v = item.Get("value");
    // Both are checked before the loads below dereference them.
    if (!k || !v) throw ContentError(item, "a by-level entry needs 'key' and 'value'");
    Entry e;
    Codec<int>::Load(e.key, *k, ctx);
    readValue(e, *v);
    out.push_back(e);
  }
  return out;
}
}  // namespace

void Codec<IntByLevelCollection>::Load(IntByLevelCollection& f, const DataNode& n, LoadContext& ctx) {
  f.data = LoadEntries<IntKeyCondition>(
      n, ctx, [&](IntKeyCondition& e, const DataNode& v) { Codec<int>::Load(e.value, v, ctx); });
}

void Codec<StringByLevelCollection>::Load(StringByLevelCollection& f, const DataNode& n, LoadContext& ctx) {
  f.data = LoadEntries<StringByCondition>(
      n, ctx, [&](StringByCondition& e, const DataNode& v) { Codec<std::string>::Load(e.value, v, ctx); });
}

// The output has the same shape that ParseIntByLevel and ParseStringByLevel accept.
void JsonSampleCreator::LogTimeGap() {
  Log(ToJson(interstitialTimeGapByLevel));
  Log(ToJson(rewardedAdIdByLevel));
}

}  // namespace oj
