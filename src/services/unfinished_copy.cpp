#include "services/unfinished_copy.h"

#include <unistd.h>

#include <climits>
#include <random>

#include "base/files.h"
#include "services/drive_paths.h"
#include "services/file_copy.h"
#include "services/file_tree.h"

namespace vexa {
namespace {

// A name that says what it is to whoever finds it on a PC. Small letters only, which a FAT drive keeps apart.
constexpr std::string_view kPrefix = ".vexa-unfinished-";
constexpr std::string_view kNameLetters = "0123456789abcdefghijklmnopqrstuvwxyz";
constexpr size_t kRandomLetters = 8;

// The one item being written, so that a start after a crash finds it without looking through every drive.
constexpr char kNoteFile[] = "/tmp/cpunfinished";

std::string unfinished_name() {
    std::random_device source;
    std::uniform_int_distribution<size_t> pick(0, kNameLetters.size() - 1);
    std::string name(kPrefix);
    for (size_t i = 0; i < kRandomLetters; ++i) name += kNameLetters[pick(source)];
    return name;
}

}  // namespace

// Before anything is written under the name.
UnfinishedNote::UnfinishedNote(const std::string& path) {
    remove_last_unfinished();
    replace_file(kNoteFile, path, kOwnerOnly);
}

UnfinishedNote::~UnfinishedNote() {
    unlink(kNoteFile);
}

UnfinishedCopy::UnfinishedCopy(const std::string& folder) : path_(unfinished_path(folder)), note_(path_) {}

UnfinishedCopy::~UnfinishedCopy() {
    if (!finished_) discard_copy(path_);
}

FileError UnfinishedCopy::finish(const std::string& target) {
    const std::string folder = parent_of(path_);
    if (!flush_drive(folder)) return copy_failure();
    if (!rename_without_replacing(path_, target)) {
        return errno == EEXIST ? file_error(EEXIST) : copy_failure();
    }

    // Until the new name is on the disk too, the source of a move must stay.
    path_ = target;
    if (!flush_drive(folder)) return copy_failure();
    finished_ = true;
    return FileError::None;
}

std::string unfinished_path(const std::string& folder) {
    return file_target_path(folder, unfinished_name());
}

bool is_unfinished_name(std::string_view name) {
    return name.starts_with(kPrefix) && name.size() == kPrefix.size() + kRandomLetters &&
           name.substr(kPrefix.size()).find_first_not_of(kNameLetters) == std::string_view::npos;
}

void remove_unfinished(const std::string& folder) {
    for (const std::string& name : names_in(folder).value_or(std::vector<std::string>())) {
        if (is_unfinished_name(name)) discard_copy(file_target_path(folder, name));
    }
}

// Anyone may write the note, but it can only ever name an item of that hidden name.
void remove_last_unfinished() {
    remove_drafts(kNoteFile);
    const auto path = read_fixed_file(kNoteFile, PATH_MAX);
    if (!path) return;
    const std::string folder = parent_of(*path);
    if (is_unfinished_name(name_of(*path)) && !failed(check_item(*path))) discard_copy(*path);
    // A drive may be mounted only after the browser has started; the next paste looks again.
    if (is_directory(folder)) unlink(kNoteFile);
}

}  // namespace vexa
