// Where a paste writes an item until it is whole: under a hidden name of its own in the target folder, which
// no listing shows and which no item of the viewer's has. The item takes its real name only once all of it is
// on the disk, so a crash never leaves a part of a file that passes for the whole. What a crash does leave is
// removed the next time the browser starts, or the next time something is pasted into that folder.
#pragma once

#include <string>
#include <string_view>

#include "services/file_error.h"

namespace vexa {

// Notes the one item that is being written under a hidden name, so that a start after a kill finds it without
// looking through every drive, and forgets it again once it is done with.
class UnfinishedNote {
public:
    explicit UnfinishedNote(const std::string& path);
    UnfinishedNote(const UnfinishedNote&) = delete;
    UnfinishedNote& operator=(const UnfinishedNote&) = delete;
    ~UnfinishedNote();
};

class UnfinishedCopy {
public:
    explicit UnfinishedCopy(const std::string& folder);
    UnfinishedCopy(const UnfinishedCopy&) = delete;
    UnfinishedCopy& operator=(const UnfinishedCopy&) = delete;
    ~UnfinishedCopy();  // removes what did not get its name

    const std::string& path() const { return path_; }

    // Under the name that the item is to have, which must still be free, and known to be on the disk.
    FileError finish(const std::string& target);

private:
    std::string path_;
    UnfinishedNote note_;
    bool finished_ = false;
};

// For anything else that is written into a drive's folder before it takes its name.
std::string unfinished_path(const std::string& folder);
bool is_unfinished_name(std::string_view name);

// What copies that were cut short left in the folder.
void remove_unfinished(const std::string& folder);

// What the browser was writing when it last stopped without finishing, wherever that was.
void remove_last_unfinished();

}  // namespace vexa
