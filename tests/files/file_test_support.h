// Shared by the tests of how the programs' files reach the disk: steps run
// as an unprivileged user, so that permissions bite although the suite runs
// as root, and a record of everything in a folder, to show what a save or
// an export changed and what it left alone.
#pragma once

#include <gtest/gtest.h>
#include <grp.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace test {

// nobody and nogroup.
constexpr uid_t UNPRIVILEGED_USER = 65534;
constexpr gid_t UNPRIVILEGED_GROUP = 65534;
// A step that waits in the kernel (an open of a FIFO) ends the test
// process this many seconds later instead of hanging until ctest's limit.
constexpr unsigned BLOCKED_STEP_ALARM = 60;

inline bool running_as_root() { return geteuid() == 0; }

// Gives `path` (not a link's target) to the unprivileged user; a suite run
// without root owns its files already.
inline void give_to_unprivileged_user(const std::filesystem::path& path) {
  if (running_as_root()) {
    ASSERT_EQ(lchown(path.c_str(), UNPRIVILEGED_USER, UNPRIVILEGED_GROUP), 0) << path;
  }
}

// Runs `step` with the unprivileged user's effective ids and no
// supplementary groups, then takes root's back. Without root the step runs
// as the suite's own user, for whom the permissions bite already.
template <typename Step>
void as_unprivileged_user(Step step) {
  if (!running_as_root()) {
    step();
    return;
  }
  std::vector<gid_t> groups(static_cast<size_t>(getgroups(0, nullptr)));
  ASSERT_EQ(getgroups(static_cast<int>(groups.size()), groups.data()),
            static_cast<int>(groups.size()));
  ASSERT_EQ(setgroups(0, nullptr), 0);
  ASSERT_EQ(setegid(UNPRIVILEGED_GROUP), 0);
  ASSERT_EQ(seteuid(UNPRIVILEGED_USER), 0);
  step();
  ASSERT_EQ(seteuid(0), 0);
  ASSERT_EQ(setegid(0), 0);
  ASSERT_EQ(setgroups(groups.size(), groups.data()), 0);
}

// Runs `step` as the unprivileged user or as the suite's user, with a
// watchdog for a step that would wait for ever.
template <typename Step>
void run_step(bool unprivileged, Step step) {
  alarm(BLOCKED_STEP_ALARM);
  if (unprivileged) {
    as_unprivileged_user(step);
  } else {
    step();
  }
  alarm(0);
}

inline std::string file_text(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

inline void write_text(const std::filesystem::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

// One entry of a folder as lstat sees it; the text only of regular files
// (a FIFO is never opened), the target only of links.
struct Entry {
  mode_t mode;  // type and permission bits
  uid_t owner;
  gid_t group;
  ino_t inode;
  nlink_t links;
  std::string text;
  std::string target;
};

inline bool operator==(const Entry& a, const Entry& b) {
  return a.mode == b.mode && a.owner == b.owner && a.group == b.group && a.inode == b.inode &&
         a.links == b.links && a.text == b.text && a.target == b.target;
}

inline std::ostream& operator<<(std::ostream& out, const Entry& e) {
  return out << "{mode " << std::oct << e.mode << std::dec << ", owner " << e.owner << ":"
             << e.group << ", inode " << e.inode << ", links " << e.links << ", text \""
             << e.text << "\", target \"" << e.target << "\"}";
}

using FolderRecord = std::map<std::string, Entry>;

inline Entry entry_of(const std::filesystem::path& path) {
  struct stat st {};
  EXPECT_EQ(lstat(path.c_str(), &st), 0) << path;
  Entry e{st.st_mode, st.st_uid, st.st_gid, st.st_ino, st.st_nlink, "", ""};
  if (S_ISREG(st.st_mode)) e.text = file_text(path);
  if (S_ISLNK(st.st_mode)) e.target = std::filesystem::read_symlink(path).string();
  return e;
}

// Every entry below `folder` (links not followed), by relative name, and
// the folder itself as ".".
inline FolderRecord record_folder(const std::filesystem::path& folder) {
  FolderRecord record{{".", entry_of(folder)}};
  for (const auto& item : std::filesystem::recursive_directory_iterator(folder)) {
    record[item.path().lexically_relative(folder).string()] = entry_of(item.path());
  }
  return record;
}

// Entries that differ, for a readable failure message.
inline std::string folder_differences(const FolderRecord& want, const FolderRecord& got) {
  std::ostringstream out;
  for (const auto& [name, entry] : want) {
    auto found = got.find(name);
    if (found == got.end()) {
      out << name << ": missing, was " << entry << "\n";
    } else if (!(found->second == entry)) {
      out << name << ": " << found->second << ", want " << entry << "\n";
    }
  }
  for (const auto& [name, entry] : got) {
    if (want.count(name) == 0) out << name << ": new " << entry << "\n";
  }
  return out.str();
}

// A new folder below /tmp whose name starts with `prefix`, made the working
// directory, where the programs read and write their files; empty when
// either step fails.
inline std::filesystem::path enter_new_folder(const std::string& prefix) {
  std::string name = "/tmp/" + prefix + ".XXXXXX";
  if (mkdtemp(name.data()) == nullptr || chdir(name.c_str()) != 0) return {};
  return name;
}

// Makes every folder below and at `folder` writable again, so that it can
// be removed by a suite run without root.
inline void remove_folder(const std::filesystem::path& folder) {
  std::error_code ignored;
  std::filesystem::permissions(folder, std::filesystem::perms::owner_all,
                               std::filesystem::perm_options::add, ignored);
  for (const auto& item : std::filesystem::recursive_directory_iterator(folder, ignored)) {
    if (item.is_directory(ignored) && !item.is_symlink(ignored)) {
      std::filesystem::permissions(item.path(), std::filesystem::perms::owner_all,
                                   std::filesystem::perm_options::add, ignored);
    }
  }
  std::filesystem::remove_all(folder, ignored);
}

// Leaves the folder that enter_new_folder made, and removes it.
inline void leave_and_remove_folder(const std::filesystem::path& folder) {
  std::error_code ignored;
  std::filesystem::current_path("/", ignored);
  remove_folder(folder);
}

}  // namespace test
