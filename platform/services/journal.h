#pragma once
// A JSON-lines journal of the calls a stand-in service was given: one object per line, in call
// order, with its values in their own JSON types. The file is rotated to "<name>.1" once it
// would pass the size limit, so a long session keeps at most two files per service, the oldest
// lines dropped first. On a nearly full disk nothing is written (the entries stay in memory),
// so that a journal never takes the space a save needs.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace oj::platform {

using OrderedJson = nlohmann::ordered_json;

class Journal {
 public:
  static constexpr std::size_t kRotateBytes = 1u << 20;  // 1 MB per file
  static constexpr std::size_t kKeptInMemory = 4096;     // recent entries kept for inspection
  // Lines are written only while the disk has this much free space left for the saves.
  static constexpr std::uintmax_t kReserveBytes = std::uintmax_t{8} << 20;

  // An in-memory journal until Open is called.
  explicit Journal(std::string name) : name_(std::move(name)) {}

  // Appends to `folder`/journal/<name>.jsonl from now on; false when the folder cannot be made.
  bool Open(const std::string& folder);
  void Close() { path_.clear(); }

  // Writes {"seq": n, "time": s, "call": call, ...fields}; `fields` must be an object or null.
  void Write(const std::string& call, OrderedJson fields = nullptr);
  // Seconds of host time written with each entry.
  void SetTime(double seconds) { time_ = seconds; }

  const std::string& name() const { return name_; }
  const std::string& path() const { return path_; }
  // The recent entries (oldest first) and those of one call.
  const std::deque<OrderedJson>& entries() const { return entries_; }
  std::vector<OrderedJson> EntriesOf(const std::string& call) const;
  void ClearMemory() { entries_.clear(); }

  // Every entry of a journal file and its rotated predecessor, oldest first.
  static std::vector<OrderedJson> ReadFile(const std::string& path);

 private:
  std::string name_;
  std::string path_;
  std::deque<OrderedJson> entries_;
  std::size_t seq_ = 0;
  double time_ = 0;
  bool full_ = false;  // the disk was found too full; said once
};

}  // namespace oj::platform
