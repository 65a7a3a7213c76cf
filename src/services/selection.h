// The items that the viewer has marked for the next paste, delete or playlist. They are kept in a file, which
// the web server reads to show the marks: a line for each item ever marked, "1|path" or, once unmarked,
// "0|path".
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

#include "services/file_error.h"

namespace vexa {

constexpr char kSelectionFile[] = "/tmp/cplist";

struct ListedItem {
    std::string path;
    bool selected = false;
    off_t offset = 0;  // of its line
};

// In the order of the file.
std::vector<ListedItem> selected_items();

// The file goes when its last mark does.
FileError cplist_mark(const std::string& path, bool selected);

// For an item that has been dealt with, so that an operation that is repeated goes on with the rest.
FileError unmark(const ListedItem& item);

FileError clear_selection();

// A list of unmarked lines only would still offer the rows that act on the selection.
void forget_empty_selection();

}  // namespace vexa
