// The programs' text files on disk: a save or an export replaces a file the
// way opening it for writing would, but never leaves it half written where
// it can be avoided; a load reads only a regular file and never waits.
//
// Replacing `file_name`:
// - A symbolic link is followed to the file it names; that file is
//   replaced and the link stays.
// - A name that exists but is no regular file (a folder, a FIFO, a device)
//   is refused; so is a file that cannot be opened for writing. A refusal
//   leaves the file as it was.
// - Otherwise the text goes to a new file beside the target, made with
//   exclusive creation under a unique name, flushed to disk and renamed over
//   the target, so a crash or a kill leaves the old file or the new one.
//   The new file takes the old one's mode (and owner and group, where the
//   process may set them); a file that did not exist gets the mode that
//   creating it would give under the umask.
// - A file with more than one hard link, and a file in a folder where no
//   such new file can be made or renamed, is written in place (truncated,
//   then written), so every name of it shows the new text.
#pragma once

#include <string>

// Why a file was not written or read: the step that failed ("cannot open",
// "cannot write", "cannot flush", "cannot read") and its cause (the
// system's message, "is a directory" or "not a regular file").
struct FileFailure {
  std::string step;
  std::string cause;
};

// "<step> (<cause>)".
std::string describe_file_failure(const FileFailure& failure);

// Puts `text` in place of the contents of `file_name` (see above); false,
// with *failure set and the file as it was, when it cannot.
bool replace_text_file(const char* file_name, const std::string& text, FileFailure* failure);

// Reads the whole of `file_name` into *text when it names a regular file
// (through any symbolic links); false, with *failure set, otherwise. A FIFO
// or a device is refused without being opened, so the call never blocks.
bool read_text_file(const char* file_name, std::string* text, FileFailure* failure);
