// The benchmarks. They have the run loop do its own work, on this thread, and leave out only what comes
// between its steps: the wait for an event, and the busy ring.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ext/stdio_filebuf.h>
#include <filesystem>
#include <iostream>
#include <set>
#include <string>

#include "base/files.h"
#include "base/text.h"
#include "browser/lifecycle.h"
#include "browser/run_loop.h"
#include "dialog_closer.h"
#include "host/services/screen.h"
#include "host/services/services.h"
#include "page/upcalls.h"
#include "runtime/events.h"
#include "runtime/timers.h"
#include "script/page_script.h"
#include "widgets/presentation.h"

namespace vexa {
namespace {

constexpr char kPagesFolder[] = "/pages";

// The menu behind a sheet of short rules that match nothing on it, made here rather than kept as 4 MB of
// source: its cost is what the rules add to the menu's.
constexpr int kUnusedRules = 200'000;
constexpr char kRulesPage[] = "/tmp/rules.html";

// A field above a table of so many rows by as many cells: a page that takes long to lay out, as the cells of
// a grid make it, and on which a counting timer shows if it has the page laid out again.
constexpr int kGridSide = 99;
constexpr char kGridPage[] = "/tmp/grid.html";

// What a page that counts the time runs in the background, changing nothing that is shown.
constexpr char kCountingTimer[] = "n = 0; setInterval('n++', 20)";

// The second takes the focus back to where the first found it.
using KeyPair = std::array<RemoteKey, 2>;
constexpr KeyPair kKeyPairs[] = {
    {RemoteKey::Down, RemoteKey::Up},
    {RemoteKey::Right, RemoteKey::Left},
    {RemoteKey::Up, RemoteKey::Down},
    {RemoteKey::Left, RemoteKey::Right},
};

PageRecord& page() {
    return vexa_page->top_page;
}

// A page that wants to go elsewhere, or to stop the browser, is kept where it is.
void stay() {
    vexa_set_state(*vexa_browser, BROWSER_RUN);
    page().state = PageState::Idle;
    page().forward.reset();
    DialogCloser::start_afresh();
}

void load(const std::string& url) {
    vexa_new_page(page(), url);
    page().state = PageState::Load;  // even if the name has a '#', which would make it a jump
    do_pending_work(*vexa_browser);  // releases the old page
    do_pending_work(*vexa_browser);
    stay();
}

void lay_out_again() {
    page().request(PageState::Relayout);
    do_pending_work(*vexa_browser);
    stay();
}

enum class PageTimers : uint8_t { Flush, Keep };

void press(RemoteKey key, PageTimers timers = PageTimers::Flush) {
    host::post_key(static_cast<uint32_t>(key));
    handle_event(*vexa_app, *vexa_browser, get_event(*vexa_browser, {}));
    if (page().state == PageState::Relayout) do_pending_work(*vexa_browser);  // a handler or a timer has run
    if (timers == PageTimers::Flush) vexa_flush_timer(nullptr);
    stay();
}

// For what is measured on a page that is already there. False if it has left without being shown.
bool open(benchmark::State& state, const std::string& url) {
    load(url);
    vexa_flush_timer(nullptr);
    clear_event(*vexa_browser);
    if (!page().document) state.SkipWithError("the page leads elsewhere at once");
    return static_cast<bool>(page().document);
}

bool moves_focus_in_place(KeyPair keys) {
    const Point scroll = page().scroll;
    const Point focus = page().focus_rect.corner();
    press(keys.front());
    const bool in_place = page().scroll == scroll && page().focus_rect.corner() != focus;
    if (page().scroll != scroll || in_place) press(keys.back());
    return in_place;
}

void mention_dialogs(benchmark::State& state) {
    if (DialogCloser::has_closed_any()) state.SetLabel("with the wait for a dialog");
}

void measure_present(benchmark::State& state) {
    for ([[maybe_unused]] const auto round : state) ShowPage(*vexa_browser);
}

void measure_load(benchmark::State& state, const std::string& url) {
    load(url);  // so that every round has the same page to release
    for ([[maybe_unused]] const auto round : state) load(url);
    if (!page().document) state.SetLabel("leads elsewhere without being shown");
    mention_dialogs(state);
}

void measure_relayout(benchmark::State& state, const std::string& url) {
    if (!open(state, url)) return;
    DialogCloser::has_closed_any();
    for ([[maybe_unused]] const auto round : state) lay_out_again();
    mention_dialogs(state);
}

void measure_keys(benchmark::State& state, PageTimers timers) {
    const KeyPair* keys = std::ranges::find_if(kKeyPairs, moves_focus_in_place);
    if (keys == std::end(kKeyPairs)) {
        keys = kKeyPairs;
        state.SetLabel("no second link in view");
    }
    if (timers == PageTimers::Keep) javascript_run(page(), kCountingTimer);
    DialogCloser::has_closed_any();
    size_t presses = 0;
    for ([[maybe_unused]] const auto round : state) press((*keys)[presses++ % keys->size()], timers);
    vexa_flush_timer(nullptr);
    mention_dialogs(state);
}

void measure_focus(benchmark::State& state, const std::string& url) {
    if (open(state, url)) measure_keys(state, PageTimers::Flush);
}

void measure_busy_focus(benchmark::State& state, const std::string& url) {
    if (open(state, url)) measure_keys(state, PageTimers::Keep);
}

template <typename... Arguments>
void add(const std::string& name, void (*measure)(benchmark::State&, const Arguments&...),
         const Arguments&... arguments) {
    benchmark::RegisterBenchmark(name.c_str(), measure, arguments...)
        ->UseRealTime()
        ->Unit(benchmark::kMillisecond);
}

bool make_rules_page() {
    std::string page = read_file(std::string(kPagesFolder) + "/menu.html").value_or("");
    const size_t sheet = page.find("<style>");
    if (sheet == std::string::npos) return false;
    std::string rules = "<style>\n";
    for (int rule = 0; rule < kUnusedRules; ++rule) rules += format(".c%d{color:red}\n", rule);
    page.insert(sheet, rules + "</style>\n");
    return replace_file(kRulesPage, page);
}

bool make_grid_page() {
    std::string page =
        "<body><form><input name=q size=20></form><a href=a.html>a</a> <a href=b.html>b</a><table>";
    for (int row = 0; row < kGridSide; ++row) {
        page += "<tr>";
        for (int cell = 0; cell < kGridSide; ++cell) page += format("<td>c%d", cell);
    }
    return replace_file(kGridPage, page + "</table>");
}

void add_benchmarks() {
    std::set<std::filesystem::path> files;
    if (make_rules_page()) files.insert(kRulesPage);
    if (make_grid_page()) files.insert(kGridPage);
    for (const auto& entry : std::filesystem::directory_iterator(kPagesFolder)) {
        if (entry.path().extension() == ".html" && entry.is_regular_file()) files.insert(entry.path());
    }
    add("present", measure_present);
    for (const std::filesystem::path& file : files) {
        const std::string name = file.stem();
        const std::string url = "file://" + file.string();
        add("load/" + name, measure_load, url);
        add("relayout/" + name, measure_relayout, url);
        add("focus/" + name, measure_focus, url);
        add("busy-focus/" + name, measure_busy_focus, url);
    }
}

// The report keeps standard output to itself; the library's log, which goes there too, is thrown away.
bool set_log_aside() {
    // Never freed: std::cout is flushed after everything else has gone.
    std::cout.rdbuf(new __gnu_cxx::stdio_filebuf<char>(dup(STDOUT_FILENO), std::ios::out));
    return std::freopen("/dev/null", "w", stdout) != nullptr;
}

}  // namespace
}  // namespace vexa

int main(int argc, char** argv) {
    if (!vexa::host::inside_box()) {
        std::fputs("The benchmarks run only in a box: ./bench\n", stderr);
        return EXIT_FAILURE;
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv) || !vexa::set_log_aside()) return EXIT_FAILURE;

    const vexa::host::Services services;
    if (!vexa::start_up()) return EXIT_FAILURE;
    vexa::stay();
    {
        const vexa::DialogCloser closer;
        vexa::add_benchmarks();
        benchmark::RunSpecifiedBenchmarks();
    }
    vexa::shut_down();
}
