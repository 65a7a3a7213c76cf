#include "script/script_timers.h"

#include <memory>

#include "base/limits.h"
#include "page/browser_context.h"
#include "script/page_script.h"

namespace vexa {
namespace {

// Timers live outside the engine, so the limit on a page's memory does not see them. All pages share this
// one.
constexpr size_t kCostOfTimer = 1024;  // so that the list, which is walked before every event, stays short

size_t waiting_code = 0;

// Counts against the limit for as long as its timer lives.
class TimerCode {
public:
    explicit TimerCode(std::string text) : text_(std::move(text)) { waiting_code += cost(); }
    ~TimerCode() { waiting_code -= cost(); }
    TimerCode(const TimerCode&) = delete;
    TimerCode& operator=(const TimerCode&) = delete;

    const std::string& text() const { return text_; }

private:
    size_t cost() const { return text_.size() + kCostOfTimer; }

    std::string text_;
};

// A named type, so that the page's timers can be told by their code.
struct RunCode {
    std::shared_ptr<const TimerCode> code;

    void operator()(PageRecord& owner) const { javascript_timer_callback(owner, code->text()); }
};

}  // namespace

std::optional<TimerId> set_script_timer(PageRecord& page, std::string code, int32_t ms, Repeat repeat) {
    if (page.timers_refused) return std::nullopt;
    auto kept = std::make_shared<const TimerCode>(std::move(code));
    if (waiting_code > kLongestWaitingCode) return std::nullopt;
    const TimerId timer = vexa_init_timer(&page, RunCode{std::move(kept)});
    vexa_add_timer(timer, ms, repeat);
    return timer;
}

// Code that had to be stopped once would be stopped again, each time after the whole of a script's time, and
// the keys would wait for it. A page can make its code new each time, or set it from another timer, so it is
// the page that loses its timers, and it sets no more for as long as its document lasts.
void javascript_timer_callback(PageRecord& page, std::string_view code) {
    if (starts_afresh(page.state)) return;
    {
        const Turn pages_own(*vexa_page, false);
        lay_out_what_changes(page, [&] { javascript_run(page, code); });
    }
    if (code.empty() || !page.script || !seWasStopped(*page.script)) return;  // empty code runs nothing

    page.timers_refused = true;
    vexa_del_timers_of(page,
                       [](const TimerCallback& callback) { return callback.target<RunCode>() != nullptr; });
}

}  // namespace vexa
