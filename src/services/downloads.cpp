#include "services/downloads.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cstring>
#include <filesystem>
#include <list>
#include <mutex>
#include <new>
#include <system_error>
#include <thread>

#include "base/clock.h"
#include "base/files.h"
#include "base/limits.h"
#include "base/paths.h"
#include "base/process.h"
#include "base/text.h"
#include "base/url.h"
#include "fetch/wget.h"
#include "messages/catalogue.h"
#include "vexa/host.h"
#include "widgets/osd.h"

namespace vexa {
namespace {

using namespace std::chrono_literals;

constexpr auto kLockPause = 50ms;
constexpr auto kLockTries = kDownloadListWait / kLockPause;

// Leaves the download page for the list of drives, or reloads that list.
constexpr std::string_view kRefreshLines = VEXA_WEB_SERVER
    "/download.cgi::" VEXA_WEB_SERVER "/start.cgi?list\n" VEXA_WEB_SERVER "/start.cgi?list:::\n";

constexpr char kTorrentClient[] = "/ezr/apps/bin/transmission-remote";
constexpr char kTorrentFile[] = "/share/torrent";

constexpr char kDownloadLog[] = "/tmp/log";

// wget writes a download in this folder of the download folder's, and it takes its own name there only once
// it is whole, so that nothing under that name is a part of a file. Whatever a power cut leaves in it is
// found at the next start.
constexpr char kUnfinishedFolderName[] = "/.downloading";
constexpr std::string_view kUnfinishedEnding = ".incomplete";
// wget makes one file; a folder with more was not filled by it alone.
constexpr size_t kMostFilesOfADownload = 16;
// A name that is taken becomes name.1, name.2 and so on, as wget itself numbers them.
constexpr int kNumberedNames = 1000;

constexpr std::string_view kLengthLine = "Length: ";

struct DownloadEntry {
    std::string url;
    std::string user_agent;
    Language language = Language::English;  // of the message if it fails
};

std::string unfinished_folder() {
    return paths::kDownloadFolder + std::string(kUnfinishedFolderName);
}

Descriptor open_list() {
    return open_fixed_file(paths::kDownloadList, O_RDWR | O_CREAT | O_APPEND, kOthersRead);
}

// Within the bound, as the web server reads the list under a lock of its own.
bool take_lock(const Descriptor& list, const std::stop_token& stop) {
    for (auto tries = kLockTries; tries > 0; --tries) {
        if (flock(list.get(), LOCK_EX | LOCK_NB) == 0) return true;
        if (!long_wait(kLockPause, stop)) return false;
    }
    return false;
}

// The list file under its lock. Empty if the file cannot be opened, or its lock not had in time.
Descriptor lock_list() {
    Descriptor list = open_list();
    return list && take_lock(list, {}) ? std::move(list) : Descriptor();
}

// A download that has ended and stays listed would seem to run for ever, so the worker waits for the lock for
// as long as it takes. Empty if the file cannot be opened, or the browser stops.
Descriptor lock_list_for_worker(const std::stop_token& stop) {
    Descriptor list = open_list();
    while (list && !take_lock(list, stop)) {
        if (stop.stop_requested()) return {};
    }
    return list;
}

Command download_command(const DownloadEntry& entry) {
    Command command{.arguments = {"wget", "-U", entry.user_agent, "-P", unfinished_folder(), "--progress=txt",
                                  "--tries=3", "--timeout=60", "-o", kDownloadLog, entry.url},
                    .path = "/bin/wget",
                    .file_mask = 0};
    go_directly_to_own_server(command, entry.url);
    return command;
}

// wget writes its log, its percentage done and the download to the names that it is given. It makes the
// folders that are missing, as it always has; one that is there already must be the browser's.
bool make_wget_files() {
    return make_fixed_file(kDownloadLog, kOthersRead) &&
           make_fixed_file(paths::kFetchProgress, kOthersRead) &&
           (!is_directory(paths::kDownloadFolder) || make_fixed_folder(unfinished_folder(), kAllAccess));
}

// The whole file's length, as wget logs the server's answer: a resumed fetch gives it first, before what
// remains. The last answer counts.
std::optional<int64_t> announced_length() {
    const Descriptor log = open_file(kDownloadLog, O_RDONLY | O_NOFOLLOW);
    if (!log) return std::nullopt;
    lseek(log.get(), -static_cast<off_t>(kDownloadLogTail),
          SEEK_END);  // a shorter log is read from its start
    const std::string text = '\n' + read_all(log, kDownloadLogTail).value_or("");
    const size_t line = text.rfind('\n' + std::string(kLengthLine));
    if (line == std::string::npos) return std::nullopt;
    const std::string_view rest = std::string_view(text).substr(line + 1 + kLengthLine.size());
    int64_t length = 0;
    const bool is_number = std::from_chars(rest.data(), rest.data() + rest.size(), length).ec == std::errc();
    return is_number ? std::optional(length) : std::nullopt;  // nothing for "unspecified"
}

// Only the folder itself, never one that a link at its name leads to: every file there would be taken for a
// part of a download and moved out of the viewer's folder, or removed.
DIR* open_unfinished_folder() {
    const int folder = open(unfinished_folder().c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    DIR* listing = folder < 0 ? nullptr : fdopendir(folder);
    if (!listing && folder >= 0) close(folder);
    return listing;
}

std::vector<std::string> unfinished_files() {
    std::vector<std::string> names;
    const std::unique_ptr<DIR, int (*)(DIR*)> folder(open_unfinished_folder(), closedir);
    while (folder && names.size() < kMostFilesOfADownload) {
        const dirent* item = readdir(folder.get());
        if (!item) break;
        if (!is_dot_name(item->d_name)) names.emplace_back(item->d_name);
    }
    return names;
}

int64_t unfinished_bytes() {
    int64_t bytes = 0;
    for (const std::string& name : unfinished_files()) {
        bytes += std::max<int64_t>(filesize((unfinished_folder() + '/' + name).c_str()), 0);
    }
    return bytes;
}

// wget can end well with less than the server announced, when the server will not send the rest.
bool is_whole(int status) {
    if (status != 0) return false;
    const auto length = announced_length();
    return !length || unfinished_bytes() >= *length;
}

// The listing leaves out a name that begins with a dot, and a paste removes what has one of the box's own
// hidden names: a file that a URL names so is given the name with its leading dots as underscores.
std::string shown_name(std::string name) {
    std::fill_n(name.begin(), std::min(name.find_first_not_of('.'), name.size()), '_');
    return name;
}

// Under the first free one of name, name.1, name.2 and so on, each followed by `ending`.
bool give_name(const std::string& file, const std::string& wgets_name, std::string_view ending) {
    const std::string name = shown_name(wgets_name);
    for (int number = 0; number < kNumberedNames; ++number) {
        const std::string numbered = number == 0 ? name : name + '.' + std::to_string(number);
        if (rename_without_replacing(file, paths::kDownloadFolder + ('/' + numbered) + std::string(ending))) {
            return true;
        }
        if (errno != EEXIST) return false;
    }
    return false;
}

// Moves what wget wrote into the download folder. A part that cannot be named so is removed; a whole file
// that cannot stays, and is taken for a part by the next download. True if anything was there.
bool settle_downloads(bool whole) {
    const std::string folder = unfinished_folder();
    const std::vector<std::string> names = unfinished_files();
    for (const std::string& name : names) {
        const std::string file = unfinished_folder() + ('/' + name);
        if (give_name(file, name, whole ? "" : kUnfinishedEnding) || whole) continue;
        std::error_code ignored;
        std::filesystem::remove_all(file, ignored);
    }
    rmdir(folder.c_str());
    return !names.empty();
}

// True if the download ended whole, or if the browser's stop cut it short: that keeps it as incomplete,
// without a word.
bool fetch(const DownloadEntry& entry, const std::stop_token& stop) {
    settle_downloads(false);  // what an earlier one could not settle
    if (!make_wget_files()) return false;
    const int status = Child(download_command(entry)).wait(stop);
    const bool whole = !stop.stop_requested() && is_whole(status);
    settle_downloads(whole);
    return whole || stop.stop_requested();
}

void hand_to_torrent_client(const std::string& file) {
    run_program({.arguments = {kTorrentClient, "-a", file}});
}

}  // namespace

// The queue is the truth, and the list file its mirror. When the queue goes, a download that is running is
// ended.
class DownloadQueue {
public:
    Queuing add(const DownloadEntry& entry) {
        const Descriptor list = lock_list();
        const std::lock_guard lock(mutex_);
        if (std::ranges::count(entries_, entry.url, &DownloadEntry::url) > 0) return Queuing::AlreadyQueued;
        if (!list) return Queuing::Failed;

        // Made first, so that no failure can leave a worker without an entry or an entry without a worker.
        std::list added = {entry};
        // An empty queue has no worker, or one that will not look at it again.
        if (entries_.empty()) {
            worker_ = std::jthread(
                [this, entry](const std::stop_token& stop) { vexa_download_thread(entry, stop); });
            show_download_icon();
        }
        entries_.splice(entries_.end(), added);
        mirror_into(list);
        return Queuing::Queued;
    }

private:
    void vexa_download_thread(const DownloadEntry& first, const std::stop_token& stop) {
        try {
            for (std::optional entry = first; entry; entry = finish_first(stop)) {
                if (!fetch(*entry, stop)) show_notice(translate(download_fail, entry->language));
                if (stop.stop_requested()) return;
            }
        } catch (const std::bad_alloc&) {
            const std::lock_guard lock(mutex_);
            entries_.clear();
            hide_download_icon();
        }
    }

    // Returns the next one.
    std::optional<DownloadEntry> finish_first(const std::stop_token& stop) {
        const Descriptor list = lock_list_for_worker(stop);
        if (stop.stop_requested()) return std::nullopt;
        const std::lock_guard lock(mutex_);
        entries_.pop_front();
        mirror_into(list);
        if (!entries_.empty()) return entries_.front();

        hide_download_icon();
        write_to_fifo(paths::kUrlFifo, kRefreshLines);
        return std::nullopt;
    }

    void mirror_into(const Descriptor& list) const {
        if (!list || ftruncate(list.get(), 0) != 0) return;
        for (const DownloadEntry& entry : entries_) write_all(list, entry.url + '\n');
    }

    std::mutex mutex_;
    std::list<DownloadEntry> entries_;  // the first is being fetched
    std::jthread worker_;
};

Queuing vexa_download_manager(BrowserContext& context, const std::string& url) {
    if (url.empty() || looks_like_option(url) || contains(url, "\n")) return Queuing::Failed;
    if (!context.downloads) context.downloads = std::make_shared<DownloadQueue>();
    try {
        return context.downloads->add({url, context.user_agent.text(), context.language});
    } catch (const std::system_error&) {
        return Queuing::Failed;  // no thread could be started
    }
}

bool torrent_client_installed() {
    return open_file("/ezr/apps/server/clutch", O_RDONLY) &&
           open_file("/ezr/apps/bin/transmission-daemon", O_RDONLY);
}

void torrent_download(const std::string& url) {
    if (url.starts_with(kHttpScheme)) {
        // A link at the name would have wget write over the file that it leads to.
        if (!make_fixed_file(kTorrentFile, kOthersRead)) return;
        Command wget{.arguments = {"wget", "-q", "--tries=3", "--timeout=60", "-O", kTorrentFile, url}};
        go_directly_to_own_server(wget, url);
        run_program(wget);
        hand_to_torrent_client(kTorrentFile);
        unlink(kTorrentFile);
    } else if (starts_with_ignoring_case(url, kFileScheme)) {
        const std::string file = url.substr(std::strlen(kFileScheme));
        if (!looks_like_option(file)) hand_to_torrent_client(file);
    }
}

bool keep_unfinished_downloads() {
    return settle_downloads(false);
}

}  // namespace vexa
