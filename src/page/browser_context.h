// The browser's main record, of which there is one. It belongs to the browser thread; workers get copies of
// what they need.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "base/clock.h"
#include "base/colour.h"
#include "base/keys.h"
#include "base/language.h"
#include "page/image_record.h"
#include "page/page_record.h"
#include "vexa/vexa.h"

namespace vexa {

class CommandFifos;
class DownloadQueue;
class ImageQueue;

enum class Zoom : uint8_t { Off, FourThirds, Double };

// The wait of a multi-tap character or a shortcut number for another press. It is counted in the viewer's
// time, from when the keys were pressed as the host stamped them, whatever the page does meanwhile: a key
// that waited in the queue behind a slow pass keeps its place. Within a key it also tells the editors what
// multi-tap made of it.
struct KeyTimer {
    static constexpr std::chrono::milliseconds kWait{1000};  // after the last press

    static constexpr int kIdle = 0;
    static constexpr int kWaiting = 1;
    static constexpr int kInsert = -1;    // the first character of a key
    static constexpr int kReplace = -2;   // the same key again
    static constexpr int kCutShort = -3;  // another key ended the wait

    int phase = kIdle;
    Clock::time_point ends;  // while waiting

    // Kept by the event source.
    Clock::time_point pressed;      // the key taken last
    Clock::time_point quiet_until;  // the queue was last seen empty: the viewer had pressed nothing more

    bool waiting() const { return phase == kWaiting; }
    // For the key taken last: it came after the wait.
    bool has_run_out() const { return waiting() && pressed >= ends; }
    // For a tick: no key that came within the wait can still be in the queue.
    bool has_run_out_in_quiet() const { return waiting() && quiet_until >= ends; }

    void start() {
        phase = kWaiting;
        ends = pressed + kWait;
    }

    // After a character has been typed: if multi-tap made it, its key may come again.
    void wait_for_next_tap() {
        if (phase == kInsert || phase == kReplace) start();
    }

    // After a key: only a wait that it began goes on. Multi-tap has ended any other.
    void settle() {
        if (!waiting()) phase = kIdle;
    }
};

// The key whose row multi-tap is walking through.
struct MultiTap {
    RemoteKey key = RemoteKey::None;
    size_t index = 0;
};

struct UserAgent {
    static constexpr size_t kFirmwareLength = 27;  // a shorter version ends the whole text

    std::string firmware = "00-00-000000-00-000-400-000";
    std::string screen;
    std::string hardware_address = "00.00.00.00.00.00";

    std::string text() const;
};

// How far the top page's present document has come, with the frames that it holds. It starts afresh when the
// top page is released for its next document.
struct TopPageLoad {
    // The viewer has sent the top page elsewhere during a fetch: what is fetched or parsed meanwhile is of no
    // more use.
    bool left = false;
    std::optional<Clock::time_point> pictures_awaited_until;  // from the first wait for them
};

constexpr int kSdWidth = 720;  // of the screen, in both SD modes
constexpr int kThemeColourCount = 7;

struct BrowserContext {
    bool hd = false;
    Zoom zoom = Zoom::Off;
    Language language = Language::English;
    InputMode input_mode = InputMode::SmallLetters;
    KeyTimer key_timer;
    MultiTap multi_tap;
    std::optional<uint32_t> combination_begun;  // when its first key was pressed
    RemoteKey injected_key = RemoteKey::None;
    std::array<Colour, kThemeColourCount> theme_colours{};  // USER1 to USER7
    UserAgent user_agent;
    ImageRecord sd_logo;  // their entries have a picture only while a theme is on
    ImageRecord hd_logo;
    PageCache cache;

    PageRecord top_page;
    PageRecord url_frame;
    PageRecord menu_frame;
    PageRecord* current_page = &top_page;
    TopPageLoad top_load;
    bool viewers_turn = false;  // a key of the viewer's is being answered, and what pages do now is its doing

    // Known only to the folders that make them. Last, so that their threads end before anything above goes.
    std::shared_ptr<CommandFifos> fifos;
    std::shared_ptr<ImageQueue> image_queue;
    std::shared_ptr<DownloadQueue> downloads;
};

// While it lives, what pages do is the answer to a key of the viewer's, or else only their own doing, as
// their timers' code is even when it runs in a dialog that a key opened.
class Turn {
public:
    Turn(BrowserContext& context, bool viewers)
        : viewers_turn_(context.viewers_turn), before_(std::exchange(context.viewers_turn, viewers)) {}
    ~Turn() { viewers_turn_ = before_; }
    Turn(const Turn&) = delete;
    Turn& operator=(const Turn&) = delete;

private:
    bool& viewers_turn_;
    bool before_;
};

inline Size screen_size(const BrowserRecord& browser) {
    return {browser.width, browser.height};
}

// Whether the browser is on its way out, so that nothing is worth starting or waiting for.
bool is_stopping(const BrowserRecord& browser);

// The same, or the viewer has left what the browser is fetching or parsing.
bool is_giving_up(const BrowserRecord& browser);

inline void vexa_set_state(AppRecord& app, AppState state) {
    app.state = state;
}
inline void vexa_set_state(BrowserRecord& browser, BrowserState state) {
    browser.state = state;
}

}  // namespace vexa
