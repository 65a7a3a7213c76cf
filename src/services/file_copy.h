// Copying one file in large blocks, past the page cache where the drives allow it.
#pragma once

#include <sys/stat.h>

#include <cstdint>
#include <string>
#include <vector>

#include "services/file_error.h"
#include "services/file_progress.h"

namespace vexa {

// What each file of a source was as its copy began, so that a move removes only the files that are still the
// ones it copied. A file is the same if its device, inode, size, modification time and change time all are;
// each is kept as a digest of the five.
class SourceStates {
public:
    void note(const struct stat& status);  // past kFilesOfAMove, nothing more is noted
    bool unchanged(const std::string& file);

private:
    std::vector<uint64_t> digests_;
    bool sorted_ = true;
};

struct CopyOptions {
    bool target_is_fat = false;
    bool durable = false;  // the copy is on the disk when the call returns, so the source may go
};

// The target must not exist. It is left behind only if the whole copy succeeded.
FileError file_copy_one(const std::string& source, const std::string& target, CopyOptions options,
                        FileOpProgress& progress, SourceStates& sources);

// Why the last call of a copy failed, for the reasons that the viewer can do something about: a full drive, a
// name too long for the target, an item that may not be read. Any other failure is an invalid source.
FileError copy_failure();

}  // namespace vexa
