/*
 * Picks the catalogue message for the way an operation ended, with nullptr for success and for a
 * cancel.
 */
#include "services/file_error.h"

namespace vexa {

Message file_error_message(FileError error) {
    if (error == FileError::None || error == FileError::Cancelled) return nullptr;
    if (error == FileError::BadName) return file_name_incorrect;
    if (error == FileError::NoAudio) return file_no_audio;
    if (error == FileError::TooBigForFat) return file_fat_over_4g;
    if (error == FileError::SourceChanged) return file_invalid_source;

    // What remains is read as an errno number. A folder that still holds hidden names after a
    // delete arrives as ENOTEMPTY, while Invalid falls to the default.
    switch (static_cast<int>(error)) {
        case EPERM:
        case EACCES:
        case ENOTEMPTY: return file_no_permit;
        case ENOENT: return file_no_exist;
        case EIO:
        case EFAULT: return file_system_fault;
        case ENOMEM: return file_no_memory;
        case EBUSY: return file_in_use;
        case EEXIST: return file_already_exist;
        case ENOSPC: return file_nospace;
        case EROFS: return file_readonly;
        case ENAMETOOLONG: return file_long_name;
        case ELOOP: return file_exceed_link;
        default: return file_invalid_source;
    }
}

}  // namespace vexa
