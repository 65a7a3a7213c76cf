/*
 * Turns one request into one file operation, and its outcome into a message. carry_out checks the
 * name, then sends the request to the selection, to on_item or to on_folder; the last two take the
 * drive path out of the URL. Each step hands back a FileError for the viewer's message. Deleting
 * one item and deleting the selection both go through delete_item, and a delete that fails or is
 * cancelled does not bring back what is already gone.
 */
#include "services/file_engine.h"

#include <sys/stat.h>

#include <algorithm>
#include <climits>

#include "base/files.h"
#include "base/text.h"
#include "base/url.h"
#include "base/utf8.h"
#include "services/drive_paths.h"
#include "services/file_tree.h"
#include "services/paste.h"
#include "services/playlist.h"
#include "services/selection.h"
#include "services/unfinished_copy.h"
#include "vexa/host.h"

namespace vexa {
namespace {

constexpr std::string_view kForbiddenInNames = "\"*/:<>?\\|";

// The listing leaves out a name that begins with a dot: the box could not reach such an item again.
bool is_good_name(std::string_view name) {
    // An empty name passes, as it must: requests that carry no name are checked here too.
    return !name.starts_with('.') && name.find_first_of(kForbiddenInNames) == kNotFound &&
           std::ranges::none_of(name, is_control);
}

FileError file_make_folder(const std::string& folder, const std::string& name) {
    if (const FileError error = check_target_folder(folder); failed(error)) return error;
    const std::string target = file_target_path(folder, name);
    if (mkdir(target.c_str(), kAllAccess) != 0) return last_file_error();
    // The umask cuts the mode given to mkdir, so the mode is set again.
    chmod(target.c_str(), kAllAccess);
    give_to_viewer(target);
    return FileError::None;
}

FileError file_rename(const std::string& item, const std::string& name) {
    const std::string folder = parent_of(item);
    if (const FileError error = check_target_folder(folder); failed(error)) return error;
    if (name == name_of(item)) return FileError::None;

    // An empty stop token never asks to stop, so a rename cannot be cancelled.
    FileOpProgress progress(1, {});
    progress.begin_item();
    return file_move_path(without_final_slash(item), file_target_path(folder, name), progress);
}

// What the listing of a folder does not show is not deleted with it, and the folder then stays; but what a
// copy that was cut short left there is the box's own.
FileError delete_item(const std::string& path, FileOpProgress& progress) {
    if (const FileError error = check_item(path); failed(error)) return error;
    progress.begin_item();
    progress.show_count();

    // With a final slash, a link to a folder would be resolved to that folder; without it, the
    // link itself is removed.
    const std::string item = without_final_slash(path);
    const auto names = is_real_folder(item) ? names_in(item) : std::nullopt;
    for (const std::string& name : names.value_or(std::vector<std::string>())) {
        if (name.starts_with('.') && !is_unfinished_name(name)) continue;
        const FileError error =
            progress.cancelled() ? FileError::Cancelled : remove_tree(file_target_path(item, name), progress);
        if (failed(error)) return error;
    }
    // A folder must be empty to be removed. If .config was passed over beside film.ts, film.ts is
    // gone by now and this fails with ENOTEMPTY.
    if (std::remove(item.c_str()) != 0) return last_file_error();
    flush_drive(parent_of(item));
    return FileError::None;
}

FileError delete_selected(const std::stop_token& stop) {
    const std::vector<ListedItem> items = selected_items();
    FileOpProgress progress(items.size(), stop);
    for (const ListedItem& item : items) {
        FileError error = progress.cancelled() ? FileError::Cancelled : delete_item(item.path, progress);
        // Each item leaves the selection once it is deleted, so after a failure or a cancel the
        // rest stays selected for another try.
        if (!failed(error)) error = unmark(item);
        if (failed(error)) return error;
    }
    return FileError::None;
}

FileError file_delete_items(const std::stop_token& stop) {
    const FileError error = delete_selected(stop);
    forget_empty_selection();
    return error;
}

FileError on_item(const FileRequest& request, const std::string& name) {
    const auto item = drive_path_of(request.url);
    if (!item) return FileError::Invalid;
    // Comes before check_item, so that an item which no longer passes that check can still be
    // taken off the selection.
    if (request.operation == FileOperation::Unselect) return cplist_mark(*item, false);
    if (const FileError error = check_item(*item); failed(error)) return error;

    if (request.operation == FileOperation::Select) return cplist_mark(*item, true);
    if (request.operation == FileOperation::Rename) {
        return name.empty() ? FileError::None : file_rename(*item, name);
    }
    FileOpProgress progress(1, request.stop);
    return delete_item(*item, progress);
}

FileError on_folder(const FileRequest& request, const std::string& name) {
    // A file URL has been decoded, so a '#' in it may be part of a name.
    const size_t path_end = request.url.find_first_of(is_file_url(request.url) ? "*?" : "*?#");
    // Without any of these characters path_end is npos, and substr keeps the whole URL. A file URL
    // that ends in a#b?sort is cut to a#b, any other URL to a.
    const auto folder = drive_path_of(request.url.substr(0, path_end));
    if (!folder) return FileError::Invalid;
    switch (request.operation) {
        case FileOperation::MakeFolder:
            return name.empty() ? FileError::None : file_make_folder(*folder, name);
        case FileOperation::CopyHere: return file_paste_items(*folder, Paste::Copy, request.stop);
        case FileOperation::MoveHere: return file_paste_items(*folder, Paste::Move, request.stop);
        // Besides the three operations above, carry_out sends only MakePlaylist here.
        default: return create_playlist(*folder);
    }
}

FileError carry_out(const FileRequest& request) {
    // The viewer typed it: a percent sign in it is part of the name, not an escape.
    const std::string name(whole_characters(request.name, NAME_MAX, Encoding::Utf8));
    if (!is_good_name(name)) return FileError::BadName;

    switch (request.operation) {
        case FileOperation::DeleteSelected: return file_delete_items(request.stop);
        case FileOperation::ClearSelection: return clear_selection();
        case FileOperation::DeleteOne:
            // For the selection's own file the request means clearing the selection, so it does
            // not reach on_item.
            if (request.url == kSelectionFile) return clear_selection();
            [[fallthrough]];
        case FileOperation::Select:
        case FileOperation::Unselect:
        case FileOperation::Rename: return on_item(request, name);
        default: return on_folder(request, name);
    }
}

}  // namespace

Message file_operator(const FileRequest& request) {
    return file_error_message(carry_out(request));
}

}  // namespace vexa
