/*
 * Runs the browser through one visit to a given page, driven by a string of keys instead of a
 * person and a clock. pay_visit prepares the files and the host, starts the browser, and then
 * replaces the window's wait and flip functions with its own. From there each wait returns at
 * once, and one that follows a request for a key first posts the next key. Running out of keys, or
 * too many waits, steps or loads, makes the host ask for a stop, and the loop ends when take_step
 * returns false.
 */
#include "fuzz/visit.h"

#include <unistd.h>

#include <filesystem>

#include "base/clock.h"
#include "base/files.h"
#include "base/process.h"
#include "base/text.h"
#include "browser/lifecycle.h"
#include "engine/engine.h"
#include "fuzz/targets.h"
#include "host/services/browser_thread.h"
#include "host/services/services.h"
#include "page/browser_context.h"
#include "runtime/events.h"
#include "services/selection.h"
#include "support/host.h"

namespace vexa {
namespace {

using enum RemoteKey;

constexpr char kProgramFolder[] = "/tmp/programs";
constexpr char kPageFolder[] = "/tmp/pages";
constexpr char kPageFile[] = "/tmp/pages/first.html";
constexpr char kStyleSheetFile[] = "/tmp/pages/fuzzed.css";
constexpr char kPageUrl[] = "file:///tmp/pages/first.html";

constexpr std::chrono::milliseconds kScriptTime{50};
constexpr int kLongWaitSpeed = 10'000;

// A page may reload itself for ever, and never ask for a key.
constexpr int kMaxLoads = 6;
constexpr int kMaxWaitsBetweenKeys = 200'000;
constexpr int kMaxStepsBetweenKeys = 10;

struct KeyLetter {
    char letter;
    RemoteKey key;
};

// A full stop is a tick with no key. A byte above 127 is a key of the remote's own range; any other is
// itself.
constexpr KeyLetter kKeyLetters[] = {
    {'.', None},   {'U', Up},     {'D', Down},      {'L', Left},        {'R', Right},  {'E', Enter},
    {'T', Tab},    {'C', Clear},  {'X', Escape},    {'B', Back},        {'N', Next},   {'P', PageDown},
    {'Q', PageUp}, {'I', Info},   {'M', InputMode}, {'F', FileOptions}, {'W', Url},    {'Z', Zoom},
    {'Y', Play},   {'A', Repeat}, {'G', Red},       {'O', Ok},          {'J', Rewind}, {'K', Forward},
};

// The table comes first, so 'D' is Down while 'd' goes to key_for. Above 127 the low seven bits
// count from Left: 0x85 is Left + 5.
RemoteKey key_for_byte(char byte) {
    const auto* known = std::ranges::find(kKeyLetters, byte, &KeyLetter::letter);
    if (known != std::end(kKeyLetters)) return known->key;
    if (is_ascii(byte)) return key_for(byte);
    return static_cast<RemoteKey>(static_cast<int>(Left) + (byte & INT8_MAX));
}

struct Viewer {
    Visit visit;
    uint32_t key_waits = vexa_key_waits;
    int other_waits = 0;
    int steps = 0;
};

// Global because the replaced functions are plain pointers with no room for state of their own, so
// one visit runs at a time.
Viewer viewer;

void press_next_key() {
    std::string_view& keys = viewer.visit.keys;
    viewer.other_waits = viewer.steps = 0;
    if (keys.empty()) {
        host::request_stop();
        return;
    }

    if (viewer.visit.before_each_key) viewer.visit.before_each_key();
    if (const RemoteKey key = key_for_byte(keys.front()); key != None) post_key(key);
    keys.remove_prefix(1);
}

// A changed vexa_key_waits means that somebody has asked for a key since the last wait; however
// far it moved, one key is given. Other waits are just counted, up to the limit.
DFBResult act_instead_of_waiting(IDirectFBEventBuffer* events, unsigned /*seconds*/, unsigned /*ms*/) {
    if (std::exchange(viewer.key_waits, vexa_key_waits) != vexa_key_waits) {
        press_next_key();
    } else if (++viewer.other_waits > kMaxWaitsBetweenKeys) {
        host::request_stop();
    }
    if (events->HasEvent(events) != DFB_OK) wake_event_source();
    return DFB_OK;
}

// Copying a whole screen would take most of a visit's time.
DFBResult skip_flip(IDirectFBSurface* /*surface*/, const DFBRegion_C* /*region*/,
                    DFBSurfaceFlipFlags /*flags*/) {
    return DFB_OK;
}

// Done once for the box, since copying or linking over what exists would throw.
void furnish_box() {
    std::filesystem::copy(source_file("tests/pages"), kPageFolder);
    std::filesystem::create_directory(kProgramFolder);
    std::filesystem::create_symlink("/bin/rm", std::string(kProgramFolder) + "/rm");  // empties the cache
}

void prepare_box(const Visit& visit) {
    if (!is_directory(kPageFolder)) furnish_box();
    put_file(kPageFile, visit.markup);
    put_file(kStyleSheetFile, visit.style_sheet);
    // What an earlier visit in the same box stored must not change how this one runs.
    unlink(kHistory);
    unlink(kSelectionFile);

    reset_host();
    if (!visit.hd) set_setting("video_output", "1");
    host::set_start_url(kPageUrl);
    set_environment("PATH", kProgramFolder);
    set_script_time_limit(kScriptTime);
    speed_up_long_waits(kLongWaitSpeed);
}

}  // namespace

void pay_visit(const Visit& visit) {
    prepare_box(visit);
    // Resets the counts and takes the present value of vexa_key_waits, so that requests made in
    // earlier visits do not count. The views in the visit must last until pay_visit returns.
    viewer = {visit};
    insist(start_up(), "the browser starts");
    vexa_browser->first_show = 0;  // the fuzzer has its own use for the alarm
    // The window is there only after start_up, so its functions cannot be replaced sooner.
    vexa_app->window->events->WaitForEventWithTimeout = act_instead_of_waiting;
    vexa_app->window->surface->Flip = skip_flip;

    for (int loads = 0; take_step();) {
        if (vexa_browser->state == BROWSER_LOAD) ++loads;
        // A key resets the steps but not the loads: the seventh load asks for a stop even if keys
        // are left.
        if (loads > kMaxLoads || ++viewer.steps > kMaxStepsBetweenKeys) host::request_stop();
    }
    shut_down();
}

}  // namespace vexa
