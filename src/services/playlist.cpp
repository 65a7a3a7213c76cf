#include "services/playlist.h"

#include <algorithm>

#include "base/files.h"
#include "base/text.h"
#include "base/url.h"
#include "services/drive_paths.h"
#include "services/selection.h"
#include "services/unfinished_copy.h"
#include "vexa/vexa.h"

const char* const audio_type[] = {"mp3", "wma", "ogg", "mka", "wav",  "m4a", "mp2", "mpga", "mp1",
                                  "pcm", "aac", "ac3", "mpa", "flac", "dts", "tta", "ape"};

int file_descriptor = -1;

namespace vexa {
namespace {

constexpr char kPlaylistName[] = "playlist.m3u";

bool is_song(const ListedItem& item) {
    return std::ranges::any_of(audio_type, [&](const char* type) {
        return ends_with_ignoring_case(item.path, std::string(".") + type);
    });
}

std::string convert_slash(std::string_view path) {
    return replace_all(path, "/", "\\");
}

// Relative where it can be, so that the list still works when the drive is plugged into a PC.
std::string playlist_line(const std::string& playlist, std::string_view song) {
    if (!samerootdrive(playlist, song)) return kFileScheme + std::string(song);
    if (!consume(song, parent_of(playlist) + '/')) song.remove_prefix(drive_root(song).size() - 1);
    return convert_slash(song);
}

// Under a hidden name until it is whole, which a kill leaves for the next start to remove, or failing that
// the next paste into the folder.
FileError write_playlist(const std::string& playlist, const std::vector<ListedItem>& songs) {
    const std::string draft_path = unfinished_path(parent_of(playlist));
    const UnfinishedNote note(draft_path);
    Draft draft(playlist, draft_path, kAllAccess);
    const auto add_to_playlist = [&](const ListedItem& song) {
        return write_all(draft.file(), playlist_line(playlist, song.path) + '\n');
    };

    file_descriptor = draft.file().get();
    const bool written = draft.file() && std::ranges::all_of(songs, add_to_playlist) && draft.commit();
    file_descriptor = -1;
    return written ? FileError::None : last_file_error();
}

}  // namespace

FileError create_playlist(const std::string& folder) {
    if (!drive_root(folder + '/').empty() && !file_exists(folder)) return file_error(ENOENT);
    if (const FileError error = check_target_folder(folder); failed(error)) return error;

    std::vector<ListedItem> songs = selected_items();
    std::erase_if(songs, [](const ListedItem& item) { return !is_song(item); });
    if (songs.empty()) return FileError::NoAudio;

    const std::string playlist = file_target_path(folder, kPlaylistName);
    if (const FileError error = write_playlist(playlist, songs); failed(error)) return error;
    give_to_viewer(playlist);
    clear_selection();
    return FileError::None;
}

}  // namespace vexa
