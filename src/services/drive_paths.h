// Paths on the box's drives. The file manager touches nothing that has not passed one of the checks here.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "services/file_error.h"

namespace vexa {

// The path that a URL of the web server's drive pages, or a file URL, stands for.
std::optional<std::string> drive_path_of(std::string_view url);

// An existing folder, on a drive even with every link followed, and writable.
FileError check_target_folder(const std::string& folder);

// Something within a drive, and not the drive itself. It may be a link, but is not reached through one that
// leads off the drives.
FileError check_item(const std::string& item);

// With the slash that ends it; empty for a path that is on no drive.
std::string_view drive_root(std::string_view path);
bool samerootdrive(std::string_view a, std::string_view b);
bool same_file_system(const std::string& a, const std::string& b);

// These pass over the slash that ends a folder's path.
std::string without_final_slash(std::string_view path);
std::string parent_of(std::string_view path);
std::string name_of(std::string_view path);
std::string file_target_path(std::string_view folder, std::string_view name);

// None of these follows a link.
bool is_taken(const std::string& path);
bool is_real_folder(const std::string& path);
void give_to_viewer(const std::string& path);  // the account that the box shares its drives under

// In alphabetical order, without "." and "..". Nothing, and errno, unless all could be read.
std::optional<std::vector<std::string>> names_in(const std::string& folder);

}  // namespace vexa
