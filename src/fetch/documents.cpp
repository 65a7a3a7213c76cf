#include "fetch/documents.h"

#include <unistd.h>

#include <cstdio>

#include "base/files.h"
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
    if (!consume(url, kHttpScheme) || url.starts_with("localhost") || url.starts_with("127.0.0.1")) {
        return false;
    }
    return url.starts_with('/') || !skip_leading(before(url, "/"), "0123456789.:").empty();
}

// Without the data of a POST, which may hold passwords.
void log_fetch(std::string_view url, LoadFlags flags) {
    const std::string shown(flags.post ? before(url, "?") : url);
    std::printf("urlfile=%s flag=%d\r\n", shown.c_str(), flags.bits());
}

// What has arrived stays in the file even if the wait is given up.
void download(BrowserRecord& browser, std::string_view url, LoadFlags flags) {
    unlink(paths::kFetchedDocument);
    if (looks_like_option(url) || is_stopping(browser)) return;

    const Child wget(document_command(browser.context->user_agent, url, flags));
    while (wget && wait_for_fetch(browser, wget.pid()) == WaitOutcome::GoesOn) {
    }
}

// The local file that holds the document, if it could be had.
std::optional<std::string> vexa_load_doc(BrowserRecord& browser, std::string_view url, LoadFlags flags) {
    log_fetch(url, flags);
    if (is_file_url(url)) {
        const std::string_view path = file_url_path(url);
        return path.empty() ? std::nullopt : std::optional<std::string>(path);
    }
    download(browser, url, flags);
    return paths::kFetchedDocument;
}

// A stranger's page can get its own text into files: documents, pictures, cookies, play lists, the history,
// the command line of a `wget`, and whatever it offers for download. Naming one of those in a file URL, or
// through the drives' web server, does not make it the box's own. A folder is shown by the box's own listing.
bool may_hold_foreign_text(const std::string& path) {
    const auto file = real_path(path);
    if (!file) return true;
    const auto is_within = [&](const char* folder) {
        return file->starts_with(real_path(folder).value_or(folder) + '/');
    };
    const bool is_named_as_page = file->ends_with(".html") || file->ends_with(".htm");
    return is_within(paths::kCacheFolder) || is_within("/proc") || (is_within("/tmp") && !is_named_as_page) ||
           (lies_within(*file, paths::kDownloadFolder) && !is_directory(*file));
}

// The file behind a URL of the drives' web server, which serves the drives' folder as it is.
std::optional<std::string> drive_file(std::string_view url) {
    if (!starts_with_ignoring_case(url, paths::kDrivesUrl)) return std::nullopt;
    url.remove_prefix(std::string_view(paths::kDrivesUrl).size());
    return std::string(paths::kDrives) + htmlunescape(before(before(url, "#"), "?"));
}

bool read_source(PageRecord& page, const std::string& path) {
    auto text = read_file(path, kLongestDocument);
    if (!text || text->empty()) return false;

    page.source = std::move(text);
    page.base_url = ProcessBaseURL_(page.url);
    if (is_file_url(page.url) && may_hold_foreign_text(path)) page.trusted = false;
    return true;
}

}  // namespace

void vexa_open_doc(BrowserRecord& browser, PageRecord& page) {
    page.source.reset();
    page.base_url.clear();
    page.trusted = is_own_url(page.url);
    if (page.url.empty()) return;
    if (const auto file = drive_file(page.url); file && may_hold_foreign_text(*file)) page.trusted = false;

    const auto path = vexa_load_doc(browser, page.url, page.load_flags);
    if (is_on_internet(page.url)) page.load_flags.skip_image_wait = true;
    if (!path) return;

    // '#' and '?' may be part of a file's name, or begin a fragment or a query.
    for (const std::string_view name : {std::string_view(*path), before(*path, "#"), before(*path, "?")}) {
        if (read_source(page, std::string(name))) return;
    }
}

std::optional<std::string> vexa_load_misc(BrowserRecord& browser, std::string_view url,
                                          std::string_view base) {
    const auto absolute = AnalyseURL_(url, base);
    if (!absolute || !browser.context) return std::nullopt;

    // Only the page itself was a form's submission: the query of its scripts and style sheets is no form
    // data.
    LoadFlags flags = browser.context->current_page->load_flags;
    flags.post = false;
    return vexa_load_doc(browser, *absolute, flags);
}

}  // namespace vexa
