/*
 * Reads whole files under a size limit and replaces files by way of a temporary neighbour.
 * ReadRegularFile does the checking for both readers, and SaveFileAtomically writes, syncs and
 * renames in that order. TemporaryFileFor gives the one name that both a save and
 * DiscardUnfinishedSave use, so two saves of the same path must not overlap. Failures come back as
 * values that carry the system's reason where there is one.
 */
#include "platform/storage/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

namespace oj::platform {

ReadResult ReadRegularFile(const std::string& path, std::size_t maxBytes) {
  auto fail = [&](ReadError e, const std::string& why) { return ReadResult{std::nullopt, e, path + ": " + why}; };
  // Non-blocking, so that opening a pipe with no writer returns at once; the type is then checked
  // on the open descriptor, so the file cannot be swapped between the check and the read.
  int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) {
    // Kept at once, since the stat below may overwrite errno.
    int e = errno;
    if (e == ENOENT || e == ENOTDIR) return fail(ReadError::Missing, "no such file");
    // Some special files, such as sockets, cannot be opened at all; this tells them apart from a
    // regular file that is merely unreadable.
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) return fail(ReadError::NotAFile, "not a regular file");
    return fail(ReadError::Unreadable, std::strerror(e));
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return fail(ReadError::NotAFile, "not a regular file");
  }
  // A file of exactly maxBytes is accepted. Checking here also bounds the reserve below.
  if (static_cast<unsigned long long>(st.st_size) > maxBytes) {
    ::close(fd);
    return fail(ReadError::TooLarge, "larger than " + std::to_string(maxBytes) + " bytes");
  }
  std::string out;
  out.reserve(static_cast<std::size_t>(st.st_size));
  char buf[65536];
  for (;;) {
    ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0) {
      // A signal interrupted the read before it gave any data, so it is simply tried again.
      if (errno == EINTR) continue;
      int e = errno;
      ::close(fd);
      return fail(ReadError::Unreadable, std::strerror(e));
    }
    if (n == 0) break;
    // A file that grows while it is read is held to the same limit.
    if (out.size() + static_cast<std::size_t>(n) > maxBytes) {
      ::close(fd);
      return fail(ReadError::TooLarge, "larger than " + std::to_string(maxBytes) + " bytes");
    }
    out.append(buf, static_cast<std::size_t>(n));
  }
  ::close(fd);
  return ReadResult{std::move(out), ReadError::None, {}};
}

std::optional<std::string> ReadFile(const std::string& path, std::size_t maxBytes) {
  return ReadRegularFile(path, maxBytes).text;
}

std::optional<std::string> SetAsideDamaged(const std::string& path) {
  for (int n = 1; n < 1000; ++n) {
    std::string aside = path + ".damaged" + (n == 1 ? std::string() : "-" + std::to_string(n));
    struct stat st {};
    // lstat does not follow links, so even a dangling link counts as a taken name. Only a definite
    // ENOENT marks a name as free, because rename would replace an existing file.
    if (::lstat(aside.c_str(), &st) == 0 || errno != ENOENT) continue;
    if (std::rename(path.c_str(), aside.c_str()) != 0) return std::nullopt;
    return aside;
  }
  return std::nullopt;
}

bool EnsureDirectory(const std::string& path) {
  std::error_code ec;
  std::filesystem::create_directories(path, ec);
  // The folder is asked for directly, because create_directories also returns false when it
  // already exists.
  return std::filesystem::is_directory(path, ec);
}

std::string TemporaryFileFor(const std::string& path) { return path + ".tmp"; }

void DiscardUnfinishedSave(const std::string& path) {
  std::error_code ec;
  // The error code overload does not throw, and a file that is not there is no error.
  std::filesystem::remove(TemporaryFileFor(path), ec);
}

SaveResult SaveFileAtomically(const std::string& path, const std::string& contents) {
  // Reads errno when called, so it must run before the close and unlink of each cleanup, which may
  // change it.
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
    // A write may take only part of the data: if 4 of 10 bytes go out, the next round starts at
    // the fifth with 6 left.
    p += n;
    left -= static_cast<size_t>(n);
  }
  // The data must reach the disk before the rename, or a crash could leave the new name on an
  // incomplete file.
  if (::fsync(fd) != 0) {
    SaveResult r = fail("cannot sync " + temp);
    ::close(fd);
    ::unlink(temp.c_str());
    return r;
  }
  // Close can still report a write error, so the old file is replaced only after it succeeds.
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
  // The new file is already in place, so the result stays a success even when the folder cannot be
  // opened.
  int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dfd >= 0) {
    ::fsync(dfd);
    ::close(dfd);
  }
  return {true, {}};
}

}  // namespace oj::platform
