#include "files/text_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>

namespace {

// The kernel's own limit on a chain of symbolic links (ELOOP beyond it).
constexpr int MAX_LINK_HOPS = 40;
// Read size of a load; the point files are far smaller.
constexpr size_t READ_CHUNK = 4096;

// Every descriptor of this file: closed on exec, and never waiting for a
// reader or writer, nor made the controlling terminal.
constexpr int OPEN_FLAGS = O_NONBLOCK | O_NOCTTY | O_CLOEXEC;

bool fail(FileFailure* failure, const char* step, const std::string& cause) {
  failure->step = step;
  failure->cause = cause;
  return false;
}

bool fail_with_error(FileFailure* failure, const char* step, int error) {
  return fail(failure, step, std::strerror(error));
}

// The cause given for a name that is no regular file.
std::string kind_of(mode_t mode) {
  return S_ISDIR(mode) ? "is a directory" : "not a regular file";
}

std::string directory_part(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// The name that opening `file_name` reaches: while the name is a symbolic
// link, its target, taken relative to the link's folder. A dangling link
// gives the name its target would have, as creating through it does.
bool follow_links(const char* file_name, std::string* path, int* error) {
  *path = file_name;
  for (int hop = 0; hop < MAX_LINK_HOPS; ++hop) {
    struct stat link;
    if (lstat(path->c_str(), &link) != 0 || !S_ISLNK(link.st_mode)) return true;
    std::string target(PATH_MAX, '\0');
    const ssize_t length = readlink(path->c_str(), target.data(), target.size());
    if (length < 0) {
      *error = errno;
      return false;
    }
    if (static_cast<size_t>(length) == target.size()) {
      *error = ENAMETOOLONG;
      return false;
    }
    target.resize(static_cast<size_t>(length));
    *path = target[0] == '/' ? target : directory_part(*path) + target;
  }
  *error = ELOOP;
  return false;
}

mode_t current_umask() {
  const mode_t mask = umask(0);
  umask(mask);
  return mask;
}

bool write_all(int fd, const std::string& text) {
  size_t written = 0;
  while (written < text.size()) {
    const ssize_t n = write(fd, text.data() + written, text.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) {
      errno = EIO;
      return false;
    }
    written += static_cast<size_t>(n);
  }
  return true;
}

// The mode, owner and group that the replacement of `old` takes: the old
// file's where it existed (owner and group only where the process may set
// them), else those that creating the file would give.
void take_attributes(int fd, const struct stat* old) {
  if (old == nullptr) {
    fchmod(fd, 0666 & ~current_umask());
    return;
  }
  // Owner first: changing it may clear the set-id bits that fchmod restores.
  // Where the owner cannot be kept, a member of the file's group may still
  // keep the group; else the new file stays the process's own.
  static_cast<void>(fchown(fd, old->st_uid, old->st_gid) == 0 ||
                    fchown(fd, static_cast<uid_t>(-1), old->st_gid) == 0);
  fchmod(fd, old->st_mode & 07777);
}

enum class Replacement { done, unavailable, failed };

// Writes `text` to a new file beside `path` and renames it over `path`.
// `unavailable` when no such file can be made or renamed there (nothing
// is left behind); `failed` when the text could not be written whole.
Replacement replace_by_new_file(const std::string& path, const struct stat* old,
                                const std::string& text, FileFailure* failure) {
  // A unique name made with O_EXCL: a link or file planted beside the
  // target is never followed or truncated.
  std::string temporary = path + ".XXXXXX";
  const int fd = mkostemp(temporary.data(), O_CLOEXEC);
  if (fd < 0) return Replacement::unavailable;
  take_attributes(fd, old);
  const char* step = nullptr;
  if (!write_all(fd, text)) {
    step = "cannot write";
  } else if (fsync(fd) != 0) {
    step = "cannot flush";
  }
  int error = errno;
  if (close(fd) != 0 && step == nullptr) {
    step = "cannot write";
    error = errno;
  }
  if (step != nullptr) {
    unlink(temporary.c_str());
    fail_with_error(failure, step, error);
    return Replacement::failed;
  }
  if (rename(temporary.c_str(), path.c_str()) != 0) {
    // For instance a sticky folder and another user's file: the file itself
    // may still be writable.
    unlink(temporary.c_str());
    return Replacement::unavailable;
  }
  return Replacement::done;
}

// Truncates the open file and writes `text` into it.
bool write_in_place(int fd, const std::string& text, FileFailure* failure) {
  const char* step = nullptr;
  if (ftruncate(fd, 0) != 0 || !write_all(fd, text)) step = "cannot write";
  int error = errno;
  if (close(fd) != 0 && step == nullptr) {
    step = "cannot write";
    error = errno;
  }
  return step == nullptr || fail_with_error(failure, step, error);
}

bool create_file(const std::string& path, const std::string& text, FileFailure* failure) {
  switch (replace_by_new_file(path, nullptr, text, failure)) {
    case Replacement::done:
      return true;
    case Replacement::failed:
      return false;
    case Replacement::unavailable:
      break;
  }
  const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | OPEN_FLAGS, 0666);
  if (fd < 0) return fail_with_error(failure, "cannot open", errno);
  return write_in_place(fd, text, failure);
}

// Checks what `fd` was opened on (the name may have changed since it was
// looked at); closes it and fails unless it is a regular file.
bool opened_regular_file(int fd, struct stat* opened, FileFailure* failure) {
  if (fstat(fd, opened) != 0) {
    const int error = errno;
    close(fd);
    return fail_with_error(failure, "cannot open", error);
  }
  if (S_ISREG(opened->st_mode)) return true;
  close(fd);
  return fail(failure, "cannot open", kind_of(opened->st_mode));
}

}  // namespace

std::string describe_file_failure(const FileFailure& failure) {
  return failure.step + " (" + failure.cause + ")";
}

bool replace_text_file(const char* file_name, const std::string& text, FileFailure* failure) {
  std::string path;
  int error = 0;
  if (!follow_links(file_name, &path, &error)) return fail_with_error(failure, "cannot open", error);
  struct stat found;
  if (stat(path.c_str(), &found) != 0) {
    if (errno != ENOENT) return fail_with_error(failure, "cannot open", errno);
    return create_file(path, text, failure);
  }
  // Opening a FIFO or a device could wait or act on the device.
  if (!S_ISREG(found.st_mode)) return fail(failure, "cannot open", kind_of(found.st_mode));
  // The open for writing decides, as it would without the new file: a
  // read-only file is refused although its folder is writable.
  const int fd = open(path.c_str(), O_WRONLY | OPEN_FLAGS);
  if (fd < 0) return fail_with_error(failure, "cannot open", errno);
  struct stat opened;
  if (!opened_regular_file(fd, &opened, failure)) return false;
  if (opened.st_nlink == 1) {
    switch (replace_by_new_file(path, &opened, text, failure)) {
      case Replacement::done:
        close(fd);
        return true;
      case Replacement::failed:
        close(fd);
        return false;
      case Replacement::unavailable:
        break;
    }
  }
  return write_in_place(fd, text, failure);
}

bool read_text_file(const char* file_name, std::string* text, FileFailure* failure) {
  struct stat found;
  if (stat(file_name, &found) != 0) return fail_with_error(failure, "cannot open", errno);
  if (!S_ISREG(found.st_mode)) return fail(failure, "cannot open", kind_of(found.st_mode));
  const int fd = open(file_name, O_RDONLY | OPEN_FLAGS);
  if (fd < 0) return fail_with_error(failure, "cannot open", errno);
  struct stat opened;
  if (!opened_regular_file(fd, &opened, failure)) return false;
  text->clear();
  char chunk[READ_CHUNK];
  for (;;) {
    const ssize_t n = read(fd, chunk, sizeof chunk);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      const int error = errno;
      close(fd);
      return fail_with_error(failure, "cannot read", error);
    }
    if (n == 0) break;
    text->append(chunk, static_cast<size_t>(n));
  }
  close(fd);
  return true;
}
