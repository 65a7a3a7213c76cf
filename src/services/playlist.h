// Writing the selected songs into a playlist.
#pragma once

#include <string>

#include "services/file_error.h"

namespace vexa {

// A playlist that the folder already has stays until the new one is complete.
FileError create_playlist(const std::string& folder);

}  // namespace vexa
