// Measuring, copying and removing an item with everything in it. A link is an item like any other: none of
// these follows one.
#pragma once

#include <cstdint>
#include <string>

#include "services/file_copy.h"

namespace vexa {

// The bytes of all its files, as far as they can be listed.
int64_t tree_size(const std::string& item, const FileOpProgress& progress);

// The target must not exist. It is left behind only if the whole copy succeeded.
FileError copy_tree(const std::string& source, const std::string& target, CopyOptions options,
                    FileOpProgress& progress, SourceStates& sources);

FileError remove_tree(const std::string& item, const FileOpProgress& progress);
void discard_copy(const std::string& copy);  // cannot be cancelled

// Removes only what the copy has too, as it was copied. A file that has arrived or changed in the meantime
// stays, and the source is reported as changed.
FileError remove_copied(const std::string& source, const std::string& copy, SourceStates& sources,
                        const FileOpProgress& progress);

}  // namespace vexa
