#pragma once
// A small int-to-int map that serialises into one preference as two parallel lists; the lookup
// from key to list index is rebuilt lazily after loading.
#include <algorithm>
#include <string>
#include <unordered_map>
#include <vector>

namespace oj {

class BaseSerializableDictionary2 {
 public:
  virtual ~BaseSerializableDictionary2() = default;
  virtual void ClearDict() = 0;
  virtual bool Exist(int key) { return std::find(keys.begin(), keys.end(), key) != keys.end(); }
  const std::vector<int>& Keys() const { return keys; }

 protected:
  std::vector<int> keys;
};

class IntegerSerializableDictionary2 : public BaseSerializableDictionary2 {
 public:
  IntegerSerializableDictionary2() = default;
  IntegerSerializableDictionary2(int currValue, int defaultVal) : _currentValue(currValue), _defaultValue(defaultVal) {}

  // The instance stored in preference `key`; a missing or unreadable one gives an empty instance.
  static IntegerSerializableDictionary2 Load(const std::string& key);
  void Save() const;
  std::string ToJson() const;

  int Get(int key);
  void Set(int key, int value);
  bool Exist(int key) override;

  int Count() const { return static_cast<int>(items.size()); }
  int CountValue() const { return Sum(); }
  int Sum() const;
  bool AnyValue() const { return Sum() > 0; }
  int Max() const;
  IntegerSerializableDictionary2 Clone() const;
  void ClearDict() override;

  int Current() const { return _currentValue; }
  void SetCurrent(int v) {
    if (v != _currentValue) _currentValue = v;
  }
  const std::string& Key() const { return key_; }
  const std::vector<int>& Items() const { return items; }

 private:
  std::vector<int> items;
  std::unordered_map<int, int> _dictionary;  // key -> index into the lists; not stored
  int _currentValue = 0;
  int _defaultValue = 0;
  std::string key_;
};

}  // namespace oj
