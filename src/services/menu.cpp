#include "services/menu.h"

#include <atomic>
#include <new>
#include <system_error>
#include <thread>

#include "base/paths.h"
#include "base/text.h"
#include "fetch/cache.h"
#include "messages/catalogue.h"
#include "page/upcalls.h"
#include "runtime/events.h"
#include "services/menu_rows.h"
#include "widgets/dialog.h"
#include "widgets/osd.h"

namespace vexa {
namespace {

// Short enough for the busy ring to turn smoothly.
constexpr std::chrono::milliseconds kWorkerTick{100};

// The page's timers run on under a dialog and during the work, and one of them could give a second command.
bool row_is_running = false;

struct RunningRow {
    RunningRow() { row_is_running = true; }
    RunningRow(const RunningRow&) = delete;
    RunningRow& operator=(const RunningRow&) = delete;
    ~RunningRow() { row_is_running = false; }
};

const MenuRow* find_row(std::string_view name) {
    for (const MenuRow* row = menu; row->command; ++row) {
        if (after(row->command, paths::kCommandScheme) == name) return row;
    }
    return nullptr;
}

Message menu_thread(const MenuRow& row, MenuJob& job) {
    try {
        return row.action(&job);
    } catch (const std::bad_alloc&) {
        return file_no_memory;
    }
}

// Keeps the screen alive until the action is over, which after a cancel can take a moment more.
Message run_on_worker(BrowserRecord& browser, const MenuRow& row, MenuJob& job) {
    Message result = nullptr;
    std::atomic<bool> running = true;
    try {
        std::jthread worker([&](const std::stop_token& stop) {
            job.stop = stop;
            result = menu_thread(row, job);
            running = false;
            wake_event_source();
        });
        show_busy_ring();
        while (running) {
            const bool cancelled = cancels_wait(key_of(get_event(browser, kWorkerTick)));
            if (cancelled || is_stopping(browser)) worker.request_stop();
            osd_scheduler(*vexa_osd);
        }
    } catch (const std::system_error&) {
        result = file_no_memory;
    }
    // The download icon belongs to a queue that goes on.
    for (const Overlay overlay : {Overlay::Text, Overlay::Demo, Overlay::Busy}) osd_clear(*vexa_osd, overlay);
    return result;
}

void apply_outcome(BrowserContext& context, PageRecord& page, MenuJob& job) {
    if (job.changed_files) page.load_flags.no_cache = true;
    if (job.resets_cache) cache_reset(context.cache);
    if (job.next_url) vexa_new_page(page, std::move(*job.next_url));
}

}  // namespace

void menu_process(PageRecord& page, std::string_view name) {
    // Links, the context menu's rows and CLEAR all end here, and only the box's own pages may use them.
    const MenuRow* row = find_row(name);
    if (!page.trusted || !row || row_is_running || is_barred_by_deletion_lock(*row)) return;
    const RunningRow running;

    // Taken before any question, so that what the viewer confirms is what is done.
    MenuJob job = job_for(page);
    BrowserRecord& browser = *vexa_browser;
    BrowserContext& context = *browser.context;
    if (row->question && !popup_confirm(browser, {.text = translate(row->question, context.language)})) {
        return;
    }
    if (row->input && row->input(&job) != 0) return;

    const Message result = run_on_worker(browser, *row, job);
    apply_outcome(context, page, job);
    if (result) popup_alert(browser, {.text = translate(result, context.language)});
}

}  // namespace vexa
