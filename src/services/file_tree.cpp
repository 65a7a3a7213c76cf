/*
 * Walks an item recursively to measure, copy or remove it, taking a link as an item of its own.
 * for_each_name lists a folder, looks for a cancel before each entry and stops at the first
 * failure. copy_tree fills SourceStates on the way, and remove_copied needs that same object
 * afterwards, since it deletes a file only if its noted state still holds. A folder copy that
 * fails is taken away by discard_copy.
 */
#include "services/file_tree.h"

#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <functional>

#include "base/files.h"
#include "services/drive_paths.h"
#include "vexa/vexa.h"

// Becomes 1 once the first entry of a folder copy is done, and 0 again when the folder ends.
// file_copy_one shows the opening progress only at 0, so the files after the first entry do not
// show it.
int number;

namespace vexa {
namespace {

// From the last name to the first, up to the first failure.
FileError for_each_name(const std::string& folder, const FileOpProgress& progress,
                        const std::function<FileError(const std::string& name)>& visit) {
    // The names are read before the first visit, so a visit may remove entries.
    const auto names = names_in(folder);
    if (!names) return last_file_error();
    for (auto name = names->rbegin(); name != names->rend(); ++name) {
        const FileError error = progress.cancelled() ? FileError::Cancelled : visit(*name);
        if (failed(error)) return error;
    }
    return FileError::None;
}

FileError remove_one(const std::string& item) {
    return std::remove(item.c_str()) == 0 ? FileError::None : last_file_error();
}

std::optional<std::string> link_text(const std::string& path) {
    std::string text(PATH_MAX, '\0');
    const ssize_t length = readlink(path.c_str(), text.data(), text.size());
    if (length < 0) return std::nullopt;
    // readlink adds no zero at the end; only the returned length tells where the text stops.
    return text.substr(0, static_cast<size_t>(length));
}

FileError file_copy_folder(const std::string& source, const std::string& target, CopyOptions options,
                           FileOpProgress& progress, SourceStates& sources) {
    // An unreadable source is found before mkdir, so it leaves no empty folder at the target. The
    // error is taken before the message is printed, which could change errno.
    if (!names_in(source)) {
        const FileError error = copy_failure();
        std::fprintf(stderr, "source[%s] no contents\n", source.c_str());
        return error;
    }
    // Returns without discard_copy: a folder that already stood here is not this copy's to remove.
    if (mkdir(target.c_str(), kAllAccess) != 0) return copy_failure();

    const FileError error = for_each_name(source, progress, [&](const std::string& name) {
        const FileError entry_error = copy_tree(file_target_path(source, name),
                                                file_target_path(target, name), options, progress, sources);
        // Set after each entry and not just once, because a folder within this one has just put it
        // back to 0.
        number = 1;
        return entry_error;
    });
    number = 0;
    if (failed(error)) discard_copy(target);
    return error;
}

// A file that is still being written, such as a download, has outgrown its copy; one written in place is no
// longer what was copied, though its size is the same.
bool has_copy(const std::string& source, const std::string& copy, SourceStates& sources) {
    struct stat from {};
    struct stat to {};
    // Folders need only be folders on both sides, as remove_copied judges their entries one by
    // one.
    return lstat(source.c_str(), &from) == 0 && lstat(copy.c_str(), &to) == 0 &&
           (from.st_mode & S_IFMT) == (to.st_mode & S_IFMT) &&
           (S_ISDIR(from.st_mode) || (from.st_size == to.st_size && sources.unchanged(source)));
}

// The status was taken before the link was read, so that a link replaced in between is not taken for the
// copy.
FileError copy_link(const std::string& source, const std::string& target, const struct stat& status,
                    SourceStates& sources) {
    const auto link = link_text(source);
    if (!link || symlink(link->c_str(), target.c_str()) != 0) return copy_failure();
    sources.note(status);
    return FileError::None;
}

}  // namespace

int64_t tree_size(const std::string& item, const FileOpProgress& progress) {
    struct stat status {};
    if (lstat(item.c_str(), &status) != 0) return 0;
    if (!S_ISDIR(status.st_mode)) return S_ISREG(status.st_mode) ? status.st_size : 0;

    int64_t size = 0;
    // The visit returns None and the result of the walk is not used, so a folder that cannot be
    // listed adds nothing and a cancel gives the sum so far.
    for_each_name(item, progress, [&](const std::string& name) {
        size += tree_size(file_target_path(item, name), progress);
        return FileError::None;
    });
    return size;
}

FileError copy_tree(const std::string& source, const std::string& target, CopyOptions options,
                    FileOpProgress& progress, SourceStates& sources) {
    struct stat status {};
    if (lstat(source.c_str(), &status) != 0) return copy_failure();
    FileError error = FileError::None;
    if (S_ISDIR(status.st_mode)) {
        error = file_copy_folder(source, target, options, progress, sources);
    } else if (S_ISLNK(status.st_mode)) {
        error = copy_link(source, target, status, sources);
    } else {
        // Pipes and devices come here too, and are refused because they are not regular files.
        error = file_copy_one(source, target, options, progress, sources);
    }
    if (!failed(error)) give_to_viewer(target);
    return error;
}

FileError remove_tree(const std::string& item, const FileOpProgress& progress) {
    const auto remove_entry = [&](const std::string& name) {
        return remove_tree(file_target_path(item, name), progress);
    };
    // The entries go first, as a folder must be empty to be removed.
    const FileError error =
        is_real_folder(item) ? for_each_name(item, progress, remove_entry) : FileError::None;
    return failed(error) ? error : remove_one(item);
}

void discard_copy(const std::string& copy) {
    // The stop token is an empty one: with that of a cancelled copy, for_each_name would stop at
    // once and leave the remains.
    remove_tree(copy, FileOpProgress(0, {}));
}

FileError remove_copied(const std::string& source, const std::string& copy, SourceStates& sources,
                        const FileOpProgress& progress) {
    constexpr FileError kChanged = FileError::SourceChanged;
    if (!has_copy(source, copy, sources)) return kChanged;
    if (!is_real_folder(source)) return remove_one(source);

    bool changed = false;
    const FileError error = for_each_name(source, progress, [&](const std::string& name) {
        const FileError entry_error =
            remove_copied(file_target_path(source, name), file_target_path(copy, name), sources, progress);
        // A changed entry is remembered and passed by; any other failure ends the walk. If file a
        // is as it was and file b has grown, a is removed, b and the folder stay, and the result
        // is SourceChanged.
        if (entry_error != kChanged) return entry_error;
        changed = true;
        return FileError::None;
    });
    if (failed(error)) return error;
    return changed ? kChanged : remove_one(source);
}

}  // namespace vexa
