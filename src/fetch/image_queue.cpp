#include "fetch/image_queue.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

#include "base/clock.h"
#include "base/limits.h"
#include "base/text.h"
#include "base/url.h"
#include "fetch/cache.h"
#include "fetch/image_thread.h"
#include "fetch/waiting.h"
#include "fetch/wget.h"

namespace vexa {
namespace {

// While more pictures are to come, those that arrive within this time share one layout.
constexpr uint32_t kBatchMs = 100;

using Arrivals = std::unordered_set<std::shared_ptr<CacheEntry>>;

}  // namespace

// The fetches that are under way. It holds entries, never records or pages, so those may go at any time.
class ImageQueue {
public:
    bool empty() const { return fetches_.empty(); }

    // The cache may have been trimmed since the last fetch, and there may be more room.
    void fetch(const PageCache& cache, const std::shared_ptr<CacheEntry>& entry, Command command) {
        if (empty()) batch_start_ = timer_now_ms();
        thread_.keep(kept_bytes(cache));
        fetches_.emplace(thread_.start(std::move(command), entry->file), entry);
        entry->pending = true;
        // The file that comes may hold another picture.
        entry->own_size.reset();
        entry->picture = {};
    }

    // Stops fetching what no page shows any more, and what the cache has given up.
    void cancel_unwanted() {
        for (const auto& [id, entry] : fetches_) {
            if (entry->references == 0) entry->failed = true;
            if (entry->failed) thread_.cancel(id);
        }
    }

    bool all_finished() { return thread_.finished_count() == fetches_.size(); }
    bool batch_is_due() const { return timer_now_ms() - batch_start_ >= kBatchMs; }

    Arrivals take_in(PageCache& cache) {
        Arrivals arrivals;
        const std::vector<ImageThread::JobId> finished_ids = thread_.take_finished();
        for (const ImageThread::JobId id : finished_ids) {
            auto finished = fetches_.extract(id);
            if (!finished) continue;
            cache_update(cache, *finished.mapped());
            arrivals.insert(std::move(finished.mapped()));
        }
        thread_.keep(kept_bytes(cache), finished_ids);
        if (!arrivals.empty()) batch_start_ = timer_now_ms();
        return arrivals;
    }

private:
    static size_t kept_bytes(const PageCache& cache) {
        return static_cast<size_t>(std::max<int64_t>(cache.total, 0));
    }

    std::unordered_map<ImageThread::JobId, std::shared_ptr<CacheEntry>> fetches_;
    uint32_t batch_start_ = 0;
    ImageThread thread_;
};

namespace {

void queue_fetch(BrowserContext& context, const std::shared_ptr<CacheEntry>& entry) {
    if (!context.image_queue) context.image_queue = std::make_shared<ImageQueue>();
    context.image_queue->fetch(context.cache, entry,
                               picture_command(context.user_agent, entry->url, entry->file));
}

// The URL entry and the menu open over a page whose pictures may take minutes, and must not wait for those.
bool waits_for_pictures(const PageRecord& page) {
    return page.state != PageState::Load && !page.load_flags.skip_image_wait && !page.internal;
}

// Timers fire meanwhile, and may queue more pictures or send the page elsewhere. However slow the servers,
// the top page's document and its frames wait kPictureWait at most from their first wait; pictures that come
// later are laid out as they come.
void wait_for_pictures(BrowserRecord& browser, PageRecord& page, ImageQueue& queue) {
    if (!waits_for_pictures(page) || queue.all_finished()) return;
    std::optional<Clock::time_point>& until = browser.context->top_load.pictures_awaited_until;
    if (!until) until = Clock::now() + kPictureWait;

    while (waits_for_pictures(page) && !queue.all_finished()) {
        if (Clock::now() >= *until || wait_for_fetch(browser) == WaitOutcome::GivenUp) {
            page.load_flags.skip_image_wait = true;
        }
    }
}

void request_layouts(PageRecord& page, const Arrivals& arrivals) {
    const auto has_arrived = [&](const ImageRecord& image) { return arrivals.contains(image.entry.entry()); };
    if (std::ranges::any_of(page.images, has_arrived)) page.request(PageState::Relayout);
    for (PageRecord& frame : page.frames) request_layouts(frame, arrivals);
}

}  // namespace

void vexa_load_img(BrowserContext& context, PageRecord& page, std::string_view url, ImageRecord& record) {
    const auto absolute = AnalyseURL_(url, page.base_url);
    if (!absolute || looks_like_option(*absolute)) return;
    const bool local = is_file_url(*absolute);
    PageCache& cache = context.cache;

    if (const auto known = cache_search(cache, *absolute)) {
        record.entry = CacheHold(known);
        // A picture that something else shows is not fetched from under it.
        const bool wanted_afresh = page.load_flags.no_cache && known->references == 1 && !known->pending;
        if (wanted_afresh && !local) queue_fetch(context, known);
    } else if (!local) {
        record.entry = CacheHold(cache_add(cache, *absolute, next_cache_file(cache)));
        queue_fetch(context, record.entry.entry());
    } else if (contains(*absolute, ":")) {
        record.entry = CacheHold(cache_add(cache, *absolute, std::string(file_url_path(*absolute))));
    }
}

void vexa_load_update(BrowserRecord& browser, PageRecord& page) {
    BrowserContext& context = *browser.context;
    if (!context.image_queue || context.image_queue->empty()) return;
    ImageQueue& queue = *context.image_queue;

    // The last document's background is worth keeping, but not worth waiting for.
    if (page.previous_background && page.previous_background->pending) page.previous_background = {};
    queue.cancel_unwanted();
    wait_for_pictures(browser, page, queue);
    if (!queue.all_finished() && !queue.batch_is_due()) return;

    const Arrivals arrivals = queue.take_in(context.cache);
    if (arrivals.empty()) return;
    for (PageRecord* root : {&context.top_page, &context.url_frame, &context.menu_frame}) {
        request_layouts(*root, arrivals);
    }
}

}  // namespace vexa
