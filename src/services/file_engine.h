// The one way into the file manager's operations, each of which stops at a safe point when its stop token
// asks. Nothing here keeps them apart: the menu's rows call it, and menu_process runs one row at a time, on a
// worker of its own.
#pragma once

#include <cstdint>
#include <stop_token>
#include <string>

#include "messages/catalogue.h"

namespace vexa {

enum class FileOperation : uint8_t {
    // On the selection.
    DeleteSelected,
    ClearSelection,
    // On the item that the URL names.
    Select,
    Unselect,
    DeleteOne,
    Rename,
    // On the folder whose page the URL is, whatever its query.
    MakeFolder,
    CopyHere,
    MoveHere,
    MakePlaylist,
};

struct FileRequest {
    FileOperation operation;
    std::string url;
    std::string name;  // for Rename and MakeFolder, as the viewer typed it
    std::stop_token stop;
};

// Returns what to tell the viewer; none if all went well.
Message file_operator(const FileRequest& request);

}  // namespace vexa
