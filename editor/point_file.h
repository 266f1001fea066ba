// The point file: the point store as text beside the program (see
// editor/point_file_format.h for the format). A load replaces the store
// only when the whole file is valid; a save replaces the old file as
// files/text_file.h describes (a read-only file is refused, a link is
// followed, a crash leaves the old file or the new one). A refusal changes
// nothing and prints one line on standard error naming the file and the
// reason.
#pragma once

#include <istream>
#include <sstream>
#include <string>

#include "editor/point_file_format.h"

// Id 505: saves the store to `point_file_name` when `file_load` is 0,
// else loads it, refits the view and resets rotation and translation.
void load_or_save_points();

// Copies the parsed points over the store's contents, invalidates every
// cached drawing, fits the view to the new points and resets rotation and
// translation (the zoom factor stays).
void replace_points_and_reset_view(const PointFileContents& contents);

// --- Shared with the B-spline family's form ---------------------------------

// Writes `text` over the point file. The store's content is never a reason
// to refuse: every point enters the store only if its line loads back.
void save_point_file_text(const std::string& text);
// Reads the point file for a load (a regular file only: a FIFO or a device
// is refused without waiting); false, with the refusal reported, when it
// cannot be read.
bool open_point_file(std::istringstream* in);
