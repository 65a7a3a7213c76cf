#include "browser/history.h"

#include <algorithm>
#include <cstddef>

#include "base/files.h"
#include "base/limits.h"
#include "base/paths.h"
#include "base/text.h"
#include "base/url.h"
#include "browser/navigation.h"
#include "page/upcalls.h"

namespace vexa {
namespace {

constexpr char kHistoryFile[] = "/tmp/vhist";
constexpr size_t kHistoryLimit = 50;

void save_view(const PageRecord& page, HistoryEntry& entry) {
    entry.scroll = page.scroll;
    entry.focus.reset();
    if (page.focused) entry.focus = page.focused->box().corner();
}

void history_drop_oldest(History& history) {
    history.entries.pop_front();
    --history.position;
}

void drop_current(History& history) {
    history.entries.erase(history.entries.begin() + static_cast<ptrdiff_t>(history.position));
}

// A command comes into the list only as the address of a page that could not be had: one that the URL FIFO
// or the saved history gave the top page. Going back to it shows that page again; run, the command would act
// on the page shown now, which may be one of the box's own.
void load_current(PageRecord& page) {
    const HistoryEntry& entry = *page.history.current();
    if (entry.url.starts_with(paths::kCommandScheme)) {
        load_document(page, entry.url, {.post = entry.post});
    } else {
        vexa_new_page(page, entry.url, {.post = entry.post});
    }
    page.sent_by_stranger = entry.sent_by_stranger;
}

std::optional<size_t> find_target(const History& history, int delta, const std::optional<std::string>& url) {
    if (delta < 0 && url) {
        for (size_t at = history.position + 1; at-- > 0;) {
            if (history.entries[at].url == *url) return at;
        }
        return std::nullopt;
    }
    const long long target = static_cast<long long>(history.position) + delta;
    if (target < 0 || target >= static_cast<long long>(history.entries.size())) return std::nullopt;
    return static_cast<size_t>(target);
}

// A neighbour that already has the URL takes the entry's place, so that no document stands twice in a row.
void replace_current(History& history, const std::string& url) {
    if (history.position + 1 < history.entries.size() && history.entries[history.position + 1].url == url) {
        drop_current(history);
    }
    if (history.position > 0 && history.entries[history.position - 1].url == url) {
        drop_current(history);
        --history.position;
    }
    if (history.current()->url != url) *history.current() = {.url = url};
}

// What the browser itself saves: an absolute address, a scheme and its colon first, with no control
// character. Anything else in the file (binary garbage, a line cut by a crash) would open as an error page at
// every start. A file's name on a drive need not be UTF-8, so neither need its address.
bool is_saved_url(std::string_view line) {
    const std::string_view scheme = take_until(line, ":");
    const auto is_scheme_character = [](char c) {
        return is_letter(c) || is_digit(c) || contains("+-.", {&c, 1});
    };
    return !scheme.empty() && is_letter(scheme.front()) && std::ranges::all_of(scheme, is_scheme_character) &&
           consume(line, ":") && !line.empty() && std::ranges::none_of(line, is_control);
}

// The data of a POST can hold a password.
std::string saved_line(const HistoryEntry& entry) {
    return url_escape_line_feeds(entry.post ? before(entry.url, "?") : entry.url) + '\n';
}

}  // namespace

void update_history(PageRecord& page) {
    History& history = page.history;
    if (const HistoryEntry* current = history.current()) {
        if (current->url == page.url) return;
        history.entries.resize(history.position + 1);
    }
    history.entries.push_back(
        {.url = page.url, .post = page.load_flags.post, .sent_by_stranger = page.sent_by_stranger});
    history.position = history.entries.size() - 1;
    if (history.entries.size() > kHistoryLimit) history_drop_oldest(history);
}

void backup_history(PageRecord& page, SaveView when) {
    HistoryEntry* entry = page.history.current();
    if (!entry || (when == SaveView::IfLeaving && entry->url == page.url)) return;
    save_view(page, *entry);
    if (page.focused) entry->focus_id = page.focused->id;
}

bool backforward_history(PageRecord& page, int delta, const std::optional<std::string>& url) {
    // Left in the list, a stranger's command would be run by going back to it from one of the box's own
    // pages.
    if (delta == 0 && url && !is_document_url(*url)) {
        vexa_new_page(page, *url);
        return true;
    }

    record_if_parsed(page);
    History& history = page.history;
    if (!history.current()) return false;
    if (delta == 0 && url) {
        replace_current(history, *url);
        // The page shown asks for it, and passes on no more trust than it has.
        history.current()->sent_by_stranger = !page.trusted;
        load_current(page);
        return true;
    }

    const auto target = find_target(history, delta, url);
    if (!target) return false;
    if (page.layout.atoms) save_view(page, *history.current());  // a page not yet shown has no view
    history.position = *target;
    if (delta != 0) load_current(page);
    return true;
}

void record_if_parsed(PageRecord& page) {
    if (vexa_browser->state == BROWSER_PARSE && page.state == PageState::FirstLayout) update_history(page);
}

std::optional<std::string> history_url(const PageRecord& page, int delta,
                                       const std::optional<std::string>& url) {
    const History& history = page.history;
    if (history.entries.empty()) return std::nullopt;
    const auto target = find_target(history, delta, url);
    return target ? std::optional(history.entries[*target].url) : std::nullopt;
}

void record_waiting_page(PageRecord& page) {
    HistoryEntry* current = page.history.current();
    if (current && current->url != page.url && std::ranges::count(page.chain.pages, current->url) > 0) {
        *current = {.url = page.url, .post = page.load_flags.post, .sent_by_stranger = page.sent_by_stranger};
    } else {
        update_history(page);
    }
}

int steps_back(const PageRecord& page) {
    const ForwardChain& chain = page.chain;
    const History& history = page.history;
    const bool in_circle = chain.slowed && chain.stands_at(page.url);
    size_t steps = 1;
    while (in_circle && steps < history.position &&
           std::ranges::count(chain.pages, history.entries[history.position - steps].url) > 0) {
        ++steps;
    }
    return static_cast<int>(steps);
}

void hist_init(PageRecord& top_page) {
    History& history = top_page.history;
    remove_drafts(kHistoryFile);
    const std::string saved =
        whole_lines_within(read_fixed_file(kHistoryFile, kLongestHistoryFile), kLongestHistoryFile);
    for (const std::string_view line : split(saved, '\n')) {
        if (line.size() <= kLongestStoredUrl && is_saved_url(line) &&
            history.entries.size() < kHistoryLimit) {
            history.entries.push_front({.url = std::string(line)});
        }
    }
    if (history.entries.empty()) return;
    history.position = history.entries.size() - 1;
    top_page.url = history.current()->url;
}

void clear_history(PageRecord& top_page) {
    History& history = top_page.history;
    if (history.entries.empty()) return;
    std::string lines;
    for (size_t at = history.position + 1; at-- > 0;) {
        // The next start would drop it, and could take a line cut from it for an address of its own.
        if (std::string line = saved_line(history.entries[at]); line.size() <= kLongestStoredUrl + 1) {
            lines += line;
        }
    }
    replace_fixed_file(kHistoryFile, lines, kOthersRead);
    history = {};
}

}  // namespace vexa
