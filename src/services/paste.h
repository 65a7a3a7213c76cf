// Copying and moving the selected items into a folder. Nothing is ever overwritten, and a source goes only
// once all of its copy is on the disk under its name, and only as it was when its copy began.
#pragma once

#include <stop_token>
#include <string>

#include "services/file_error.h"
#include "services/file_progress.h"

namespace vexa {

enum class Paste { Copy, Move };

// Stops at the first item that fails, which stays selected with those after it.
FileError file_paste_items(const std::string& folder, Paste how, const std::stop_token& stop);

// Within one drive.
FileError file_move_path(const std::string& from, const std::string& to, const FileOpProgress& progress);

}  // namespace vexa
