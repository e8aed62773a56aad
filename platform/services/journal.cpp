/*
 * Turns service calls into JSON objects, keeps the recent ones in memory and, once Open has set a
 * path, appends them to a file as well. EntriesOf searches the memory copy, while ReadFile reads
 * the files back.
 */
#include "platform/services/journal.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "platform/log_hook.h"
#include "platform/storage/file_io.h"

namespace oj::platform {

bool Journal::Open(const std::string& folder) {
  std::string dir = folder + "/journal";
  if (!EnsureDirectory(dir)) return false;
  path_ = dir + "/" + name_ + ".jsonl";
  return true;
}

void Journal::Write(const std::string& call, OrderedJson fields) {
  OrderedJson line;
  line["seq"] = ++seq_;
  line["time"] = time_;
  line["call"] = call;
  if (fields.is_object())
    for (auto& [k, v] : fields.items()) line[k] = v;
  if (!path_.empty()) {
    // Without the replace handler, dump would throw on text that is not valid UTF-8.
    std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    std::error_code ec;
    auto space = std::filesystem::space(std::filesystem::path(path_).parent_path(), ec);
    // When the free space cannot be read, the line is written anyway.
    bool room = ec || space.available >= kReserveBytes + text.size();
    if (!room && !full_)
      Report(Severity::Warning, path_ + ": the disk is nearly full; the journal is kept in memory only");
    full_ = !room;
    if (room) {
      auto size = std::filesystem::file_size(path_, ec);
      // A missing file sets ec and is not rotated. At 1,048,500 bytes a 100-byte line would pass
      // 1,048,576, so it starts a new file.
      if (!ec && size + text.size() > kRotateBytes) {
        std::filesystem::rename(path_, path_ + ".1", ec);
      }
      if (std::FILE* f = std::fopen(path_.c_str(), "ab")) {
        std::fwrite(text.data(), 1, text.size(), f);
        std::fclose(f);
      }
    }
  }
  entries_.push_back(std::move(line));
  if (entries_.size() > kKeptInMemory) entries_.pop_front();
}

std::vector<OrderedJson> Journal::EntriesOf(const std::string& call) const {
  std::vector<OrderedJson> out;
  for (auto& e : entries_)
    if (e.value("call", "") == call) out.push_back(e);
  return out;
}

std::vector<OrderedJson> Journal::ReadFile(const std::string& path) {
  std::vector<OrderedJson> out;
  for (const std::string& p : {path + ".1", path}) {
    std::ifstream in(p);
    std::string line;
    while (std::getline(in, line)) {
      if (line.empty()) continue;
      // Parsing without exceptions lets a damaged line be skipped and the rest still be read.
      auto j = OrderedJson::parse(line, nullptr, false);
      if (!j.is_discarded()) out.push_back(std::move(j));
    }
  }
  return out;
}

}  // namespace oj::platform
