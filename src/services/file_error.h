// How a file operation ends.
#pragma once

#include <cerrno>

#include "messages/catalogue.h"

namespace vexa {

// An errno value, or one of these.
enum class FileError : int {
    None = 0,
    Invalid = EINVAL,
    Cancelled = ECANCELED,
    BadName = 257,
    NoAudio = 258,
    TooBigForFat = 259,
    SourceChanged = 260,  // while it was being moved: it stays, with its copy, and is told as a failed copy
};

constexpr bool failed(FileError error) {
    return error != FileError::None;
}

constexpr FileError file_error(int number) {
    return static_cast<FileError>(number);
}

// Why the last system call failed. Never None.
inline FileError last_file_error() {
    return errno != 0 ? file_error(errno) : FileError::Invalid;
}

// None for success, or for what the viewer has cancelled.
Message file_error_message(FileError error);

}  // namespace vexa
