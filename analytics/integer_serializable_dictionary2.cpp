/*
 * Keeps a map from int to int in two lists, where position i of the keys belongs to position i of
 * the items, and moves it to and from a preference as JSON. Get and Set both go through Exist,
 * which caches a key's position on its first hit. Changes stay in memory until Save is called.
 */
#include "analytics/integer_serializable_dictionary2.h"

#include <algorithm>
#include <numeric>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/prefs.h"
#include "platform/storage/bounded_json.h"

namespace oj {

IntegerSerializableDictionary2 IntegerSerializableDictionary2::Load(const std::string& key) {
  IntegerSerializableDictionary2 d;
  if (Prefs::HasKey(key)) {
    auto j = platform::ParseBoundedJsonOrDiscarded(Prefs::GetString(key));
    // Two lists of whole numbers of equal length, or nothing: unequal lists would make a
    // lookup read past the end of the values.
    bool ok = j.is_object() && j.contains("keys") && j.contains("items") && j["keys"].is_array() &&
              j["items"].is_array() && j["keys"].size() == j["items"].size();
    if (ok) {
      // One element that fails the check rejects both lists, so the map starts empty rather than
      // half filled.
      for (auto& v : j["keys"]) ok = ok && v.is_number_integer() && platform::JsonInt32(v);
      for (auto& v : j["items"]) ok = ok && v.is_number_integer() && platform::JsonInt32(v);
    }
    if (ok) {
      d.keys = j["keys"].get<std::vector<int>>();
      d.items = j["items"].get<std::vector<int>>();
    }
  }
  // Set even when nothing was read, so that a later Save has a preference to write to.
  d.key_ = key;
  return d;
}

std::string IntegerSerializableDictionary2::ToJson() const {
  nlohmann::json j;
  j["keys"] = keys;
  j["items"] = items;
  return j.dump();
}

void IntegerSerializableDictionary2::Save() const {
  if (!key_.empty()) Prefs::SetString(key_, ToJson());
}

bool IntegerSerializableDictionary2::Exist(int key) {
  if (items.size() < _dictionary.size()) {
    LogError("IntegerSerializableDictionary2: fewer values than mapped keys");
    for (int v : items) Log("Item" + std::to_string(v));
    for (int k : keys) Log("Key" + std::to_string(k));
    for (auto& [k, i] : _dictionary) Log(std::to_string(k) + "/" + std::to_string(i));
  }
  if (_dictionary.count(key)) return true;
  // First lookup of this key since loading. With keys 3, 7 and items 1, 4, asking for 7 finds
  // position 1 and Get then returns 4. Cached positions stay valid because the lists only grow at
  // the end until ClearDict empties everything together.
  auto it = std::find(keys.begin(), keys.end(), key);
  if (it == keys.end()) return false;
  _dictionary[key] = static_cast<int>(it - keys.begin());
  return true;
}

int IntegerSerializableDictionary2::Get(int key) {
  if (!Exist(key)) return _defaultValue;
  return items[static_cast<size_t>(_dictionary[key])];
}

void IntegerSerializableDictionary2::Set(int key, int value) {
  if (!Exist(key)) {
    keys.push_back(key);
    items.push_back(value);
    _dictionary[key] = static_cast<int>(keys.size() - 1);
    return;
  }
  int& slot = items[static_cast<size_t>(_dictionary[key])];
  if (slot != value) slot = value;
}

int IntegerSerializableDictionary2::Sum() const { return std::accumulate(items.begin(), items.end(), 0); }

// The largest key, not the largest value; -1 when the map is empty.
int IntegerSerializableDictionary2::Max() const {
  return keys.empty() ? -1 : *std::max_element(keys.begin(), keys.end());
}

// Only the two lists are copied. The clone has no preference key, so its Save writes nothing, and
// its default and current values are 0.
IntegerSerializableDictionary2 IntegerSerializableDictionary2::Clone() const {
  IntegerSerializableDictionary2 c;
  c.keys = keys;
  c.items = items;
  return c;
}

void IntegerSerializableDictionary2::ClearDict() {
  keys.clear();
  items.clear();
  _dictionary.clear();
}

}  // namespace oj
