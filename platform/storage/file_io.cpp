#include "platform/storage/file_io.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace oj::platform {

std::optional<std::string> ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::stringstream ss;
  ss << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return ss.str();
}

bool EnsureDirectory(const std::string& path) {
  std::error_code ec;
  std::filesystem::create_directories(path, ec);
  return std::filesystem::is_directory(path, ec);
}

std::string TemporaryFileFor(const std::string& path) { return path + ".tmp"; }

void DiscardUnfinishedSave(const std::string& path) {
  std::error_code ec;
  std::filesystem::remove(TemporaryFileFor(path), ec);
}

SaveResult SaveFileAtomically(const std::string& path, const std::string& contents) {
  auto fail = [](const std::string& what) { return SaveResult{false, what + ": " + std::strerror(errno)}; };
  std::filesystem::path target(path);
  if (target.has_parent_path() && !EnsureDirectory(target.parent_path().string()))
    return fail("cannot create folder " + target.parent_path().string());
  std::string temp = TemporaryFileFor(path);
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return fail("cannot create " + temp);
  const char* p = contents.data();
  size_t left = contents.size();
  while (left > 0) {
    ssize_t n = ::write(fd, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      SaveResult r = fail("cannot write " + temp);
      ::close(fd);
      ::unlink(temp.c_str());
      return r;
    }
    p += n;
    left -= static_cast<size_t>(n);
  }
  if (::fsync(fd) != 0) {
    SaveResult r = fail("cannot sync " + temp);
    ::close(fd);
    ::unlink(temp.c_str());
    return r;
  }
  if (::close(fd) != 0) {
    SaveResult r = fail("cannot close " + temp);
    ::unlink(temp.c_str());
    return r;
  }
  if (std::rename(temp.c_str(), path.c_str()) != 0) {
    SaveResult r = fail("cannot replace " + path);
    ::unlink(temp.c_str());
    return r;
  }
  // Sync the folder so the rename itself survives a crash.
  std::string dir = target.has_parent_path() ? target.parent_path().string() : ".";
  int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dfd >= 0) {
    ::fsync(dfd);
    ::close(dfd);
  }
  return {true, {}};
}

}  // namespace oj::platform
