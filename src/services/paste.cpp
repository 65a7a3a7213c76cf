#include "services/paste.h"

#include <cstdio>

#include "base/files.h"
#include "base/process.h"
#include "base/text.h"
#include "base/units.h"
#include "services/drive_paths.h"
#include "services/file_tree.h"
#include "services/selection.h"
#include "services/unfinished_copy.h"
#include "vexa/host.h"

namespace vexa {
namespace {

std::string free_target(const std::string& folder, const std::string& name) {
    std::string target = file_target_path(folder, name);
    for (int n = 1; is_taken(target); ++n) {
        target = file_target_path(folder, format("copy_%d_of_%s", n, name.c_str()));
    }
    return target;
}

// A drive that cannot tell finds out while it is written to.
bool has_room(const std::string& folder, int64_t bytes) {
    int64_t free_bytes = 0;
    return get_partition_free_space(folder.c_str(), &free_bytes) != 0 || bytes <= free_bytes;
}

FileError copy_item(const std::string& source, const std::string& target, Paste how, FileOpProgress& progress,
                    SourceStates& sources) {
    const std::string folder = parent_of(target);
    const int64_t size = tree_size(source, progress);
    progress.begin_item(size);
    if (!has_room(folder, size)) return file_error(ENOSPC);

    const CopyOptions options{.target_is_fat = write_permission(folder.c_str()) == HOST_WRITABLE_FAT,
                              .durable = how == Paste::Move};
    UnfinishedCopy copy(folder);
    const FileError error = copy_tree(source, copy.path(), options, progress, sources);
    return failed(error) ? error : copy.finish(target);
}

FileError rename_item(const std::string& source, const std::string& target, FileOpProgress& progress) {
    progress.begin_item();
    const FileError error = file_move_path(source, target, progress);
    if (!failed(error)) give_to_viewer(target);
    return error;
}

FileError paste_item(const ListedItem& item, const std::string& folder, Paste how, FileOpProgress& progress) {
    if (const FileError error = check_item(item.path); failed(error)) return error;
    const std::string source = without_final_slash(item.path);
    if (is_real_folder(source) && lies_within(folder, source)) return FileError::Invalid;

    const bool moves = how == Paste::Move;
    const std::string target =
        moves ? file_target_path(folder, name_of(source)) : free_target(folder, name_of(source));
    if (is_taken(target)) return file_error(EEXIST);

    // A link can lead to another drive, where `mv` would copy without any of the care taken here.
    const bool renames =
        moves && samerootdrive(source, target) && same_file_system(parent_of(source), folder);
    SourceStates sources;
    const FileError error =
        renames ? rename_item(source, target, progress) : copy_item(source, target, how, progress, sources);
    if (failed(error)) return error;

    const FileError removal =
        moves && !renames ? remove_copied(source, target, sources, progress) : FileError::None;
    if (moves) flush_drive(parent_of(source));
    // Another program wrote to it while it was copied: it is still the viewer's to move.
    if (removal == FileError::SourceChanged) return removal;
    const FileError unmarked = unmark(item);
    return failed(removal) ? removal : unmarked;
}

// A move killed after it took the source, and before it unmarked the item, leaves the item listed with
// nothing at its path. On a drive that is there, such an item has been dealt with, if not by this paste.
bool is_gone(const ListedItem& item) {
    return !failed(check_item(item.path)) && !is_taken(without_final_slash(item.path));
}

// Items that are gone are passed over, and the paste goes on with the rest; it then says that they were not
// there, so that none of them passes for pasted.
FileError paste_selected(const std::string& folder, Paste how, const std::stop_token& stop) {
    const std::vector<ListedItem> items = selected_items();
    FileOpProgress progress(items.size(), stop);
    FileError passed_over = FileError::None;
    for (const ListedItem& item : items) {
        if (progress.cancelled()) return FileError::Cancelled;
        if (is_gone(item)) {
            passed_over = file_error(ENOENT);
            if (const FileError error = unmark(item); failed(error)) return error;
            continue;
        }
        if (const FileError error = paste_item(item, folder, how, progress); failed(error)) return error;
    }
    return passed_over;
}

}  // namespace

// A paste that fails after its last item was brought over has nothing left to paste, though it says why.
FileError file_paste_items(const std::string& folder, Paste how, const std::stop_token& stop) {
    if (const FileError error = check_target_folder(folder); failed(error)) return error;
    remove_unfinished(folder);
    const FileError error = paste_selected(folder, how, stop);
    forget_empty_selection();
    return error;
}

FileError file_move_path(const std::string& from, const std::string& to, const FileOpProgress& progress) {
    if (!is_taken(from)) return file_error(ENOENT);
    if (is_taken(to)) return file_error(EEXIST);

    progress.show_percent(0);
    if (const int status = run_program({.arguments = {"mv", from, to}, .discard_errors = true});
        status != 0) {
        std::printf("system move fail: %d *******\n", status);
        return FileError::Invalid;
    }
    progress.show_percent(kWholePercent);
    return FileError::None;
}

}  // namespace vexa
