#include "fetch/documents.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>

#include "base/files.h"
#include "base/own_servers.h"
#include "base/paths.h"
#include "base/text.h"
#include "base/url.h"
#include "fetch/places.h"
#include "fetch/waiting.h"
#include "fetch/wget.h"

namespace vexa {
namespace {

// A host with a name, other than the box itself. Hosts given by number are taken to be near by.
bool is_on_internet(std::string_view url) {
    if (names_the_box(url) || !consume(url, kHttpScheme)) return false;
    return url.starts_with('/') || !skip_leading(before(url, "/"), "0123456789.:").empty();
}

// Without the data of a POST, which may hold passwords.
void log_fetch(std::string_view url, LoadFlags flags) {
    const std::string shown(flags.post ? before(url, "?") : url);
    std::printf("urlfile=%s flag=%d\r\n", shown.c_str(), flags.bits());
}

// What has arrived stays in the file even if the wait is given up. Nothing, if there is no file of the
// browser's own to fetch into: another program may keep a link or a file of its own at the name, which the
// browser must never read as the document.
Fetched download(BrowserRecord& browser, std::string_view url, LoadFlags flags) {
    if (looks_like_option(url) || !make_fixed_file(paths::kFetchedDocument, kOwnerOnly)) return {};
    if (is_giving_up(browser)) return {.given_up = true};

    const Child wget(document_command(browser.context->user_agent, url, flags));
    WaitOutcome outcome = WaitOutcome::GoesOn;
    while (wget && outcome == WaitOutcome::GoesOn) outcome = wait_for_fetch(browser, wget.pid());
    // Still the browser's own, or nothing: no link at the name is followed, and what took its place goes.
    return {.file = open_fixed_file(paths::kFetchedDocument, O_RDONLY, kOwnerOnly),
            .given_up = outcome == WaitOutcome::GivenUp};
}

// A file URL's path. '#' and '?' may be part of a file's name, or begin a fragment or a query.
Descriptor open_local_file(std::string_view path) {
    for (const std::string_view name : {path, before(path, "#"), before(path, "?")}) {
        if (name.empty()) continue;
        if (Descriptor file = open_regular_file(std::string(name))) return file;
    }
    return {};
}

// The document, opened once, unless the page that asks for it has been left.
Fetched vexa_load_doc(BrowserRecord& browser, std::string_view url, LoadFlags flags) {
    log_fetch(url, flags);
    if (is_file_url(url)) return {.file = open_local_file(file_url_path(url))};
    Fetched fetched = download(browser, url, flags);
    if (browser.context->top_load.left) return {.given_up = true};
    return fetched;
}

// As written, or with every link followed: a link on a drive may lead off it, and one elsewhere onto it.
bool is_on_a_drive(const std::string& written, const std::string& real) {
    const std::string drives = paths::kDrives + std::string("/");
    return std::filesystem::path(written).lexically_normal().native().starts_with(drives) ||
           lies_within(real, paths::kDrives) || lies_within(real, paths::kInternalDisk);
}

// A stranger's page can get its own text into files: documents, pictures, cookies, play lists, the history,
// the command line of a `wget`. Whatever lies on a drive, the viewer or anybody else put there: a download, a
// copy of one, a file on a friend's stick. Naming one of those in a file URL does not make it the box's own.
// The file judged is the one that was read: a link on the disk may lead elsewhere by the time its name would
// be followed again.
bool may_hold_foreign_text(const std::string& written, const Descriptor& read) {
    const auto file = real_path(read);
    if (!file) return true;
    const auto is_within = [&](const char* folder) {
        return file->starts_with(real_path(folder).value_or(folder) + '/');
    };
    const bool is_named_as_page = file->ends_with(".html") || file->ends_with(".htm");
    return is_within(paths::kCacheFolder) || is_within("/proc") || (is_within("/tmp") && !is_named_as_page) ||
           is_on_a_drive(written, *file);
}

// The drives' server makes its own listing for a folder, which its URL names with a slash at the end,
// whatever query follows; any other URL it answers with the file that lies there, as it is.
bool is_file_on_drives_server(std::string_view url) {
    if (!starts_with_ignoring_case(url, paths::kDrivesUrl)) return false;
    url.remove_prefix(std::string_view(paths::kDrivesUrl).size());
    const std::string_view path = before(before(url, "#"), "?");
    return !path.empty() && !path.ends_with('/');
}

// From where the document really came: one of the box's own servers, reached directly, with what the server
// made itself; or a file that only the box writes.
bool is_the_boxs_own(std::string_view url, const Descriptor& file) {
    if (is_file_url(url)) return !may_hold_foreign_text(std::string(file_url_path(url)), file);
    return is_own_server(url) && !is_file_on_drives_server(url);
}

void read_source(PageRecord& page, const Descriptor& file) {
    auto text = read_all(file, kLongestDocument);
    if (!text || text->empty()) return;

    page.source = std::move(text);
    page.base_url = ProcessBaseURL_(page.url);
    // Nor is a frame of a stranger's page, however it came.
    const bool sent_by_stranger = page.sent_by_stranger || (page.parent && !page.parent->trusted);
    page.trusted = !sent_by_stranger && is_the_boxs_own(page.url, file);
}

}  // namespace

void vexa_open_doc(BrowserRecord& browser, PageRecord& page) {
    page.source.reset();
    page.base_url.clear();
    page.trusted = false;
    if (page.url.empty()) return;

    const Fetched fetched = vexa_load_doc(browser, page.url, page.load_flags);
    if (is_on_internet(page.url)) page.load_flags.skip_image_wait = true;
    if (fetched.file) read_source(page, fetched.file);
}

Fetched vexa_load_misc(BrowserRecord& browser, std::string_view url, std::string_view base) {
    const auto absolute = AnalyseURL_(url, base);
    if (!absolute || !browser.context) return {};

    // Only the page itself was a form's submission: the query of its scripts and style sheets is no form
    // data.
    LoadFlags flags = browser.context->current_page->load_flags;
    flags.post = false;
    return vexa_load_doc(browser, *absolute, flags);
}

}  // namespace vexa
