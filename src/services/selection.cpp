#include "services/selection.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>

#include "base/files.h"
#include "base/limits.h"
#include "base/text.h"

namespace vexa {
namespace {

constexpr std::string_view kSelected = "1|";
constexpr std::string_view kUnselected = "0|";

// A last line without its line feed was cut short, and what is left of its path may name a parent folder. So
// is the line that the bound cuts, and those past it are not read.
std::vector<ListedItem> listed_items() {
    const std::string content = read_fixed_file(kSelectionFile, kLongestSelection).value_or("");
    std::vector<std::string_view> lines = split(content, '\n');
    lines.pop_back();

    std::vector<ListedItem> items;
    for (std::string_view line : lines) {
        const off_t offset = line.data() - content.data();
        const bool selected = consume(line, kSelected);
        if (selected || consume(line, kUnselected)) items.push_back({std::string(line), selected, offset});
    }
    return items;
}

enum class Tail { Kept, Dropped };

// A line added after the last whole one that was read drops what follows it, a line cut short or what lay
// past the bound, which would otherwise run on after the new line as if part of a line of its own.
FileError write_at(off_t offset, std::string_view text, Tail tail = Tail::Kept) {
    const Descriptor file = open_fixed_file(kSelectionFile, O_WRONLY | O_CREAT, kOwnerOnly);
    return file && (tail == Tail::Kept || ftruncate(file.get(), offset) == 0) &&
                   lseek(file.get(), offset, SEEK_SET) == offset && write_all(file, text)
               ? FileError::None
               : last_file_error();
}

off_t end_of(const std::vector<ListedItem>& items) {
    return items.empty()
               ? 0
               : items.back().offset + static_cast<off_t>(kSelected.size() + items.back().path.size() + 1);
}

}  // namespace

std::vector<ListedItem> selected_items() {
    std::vector<ListedItem> items = listed_items();
    std::erase_if(items, [](const ListedItem& item) { return !item.selected; });
    return items;
}

FileError cplist_mark(const std::string& path, bool selected) {
    const std::vector<ListedItem> items = listed_items();
    const auto listed = std::ranges::find(items, path, &ListedItem::path);
    if (selected && listed != items.end()) return write_at(listed->offset, kSelected);
    if (selected) {
        const std::string line = std::string(kSelected) + path + '\n';
        // Past the bound it would never be read: the list is full.
        if (end_of(items) + line.size() > kLongestSelection) return file_error(ENOSPC);
        return write_at(end_of(items), line, Tail::Dropped);
    }
    if (const FileError error = listed != items.end() ? unmark(*listed) : FileError::None; failed(error)) {
        return error;
    }
    forget_empty_selection();
    return FileError::None;
}

FileError unmark(const ListedItem& item) {
    return write_at(item.offset, kUnselected);
}

FileError clear_selection() {
    return unlink(kSelectionFile) == 0 ? FileError::None : last_file_error();
}

void forget_empty_selection() {
    if (file_exists(kSelectionFile) && selected_items().empty()) clear_selection();
}

}  // namespace vexa
