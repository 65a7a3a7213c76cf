// The on-screen display: four overlays, each a line of text or a ring of pictures, drawn over the page
// whenever it is shown. Any thread may change the slots, each change under OsdLock; only the browser thread
// loads pictures and draws. A file-manager action's worker shows progress alone: the browser thread clears
// the text slot as the action ends, so a notice of the worker's would never be seen.
#pragma once

#include <cstdint>
#include <mutex>
#include <optional>
#include <string_view>

#include "base/geometry.h"
#include "vexa/vexa.h"

namespace vexa {

// The slots of osd_global, in the order in which they are drawn.
enum class Overlay : uint8_t { Busy, Download, Demo, Text };

// Periods are in seconds, apart from these.
constexpr int kOsdStays = 0;
constexpr int kOsdEveryCall = -1;

// ---- The recurring uses, on vexa_osd ----

void show_busy_ring();
void hide_busy_ring();

void show_download_icon();
void hide_download_icon();

// Where the progress of an update or an install goes.
constexpr Point kSdProgressPlace = {420, 340};
constexpr Point kHdProgressPlace = {800, 500};

void show_notice(std::string_view text);    // for five seconds
void show_progress(std::string_view text);  // until it is replaced or hidden
void show_progress(std::string_view text, Point place);
void hide_text();
void hide_text(std::string_view only_this);

// ---- Any slot ----

// The text is UTF-8; a long one is cut after a whole character.
void osd_out(OsdRecord& osd, Overlay overlay, std::string_view text, int period, Point place);
// A coordinate of 0 or less counts from the far edge of the screen.
void osd_out(OsdRecord& osd, Overlay overlay, OsdFrame* ring, int period, Point place, Size size);
// With a text, a slot that shows another text is left alone.
void osd_clear(OsdRecord& osd, Overlay overlay, std::optional<std::string_view> text = std::nullopt);

// Has the next osd_scheduler call show the page again.
void osd_request_repaint(OsdRecord& osd);

// Keeps other threads off the slots and the links between the frames. osd_out and osd_clear may be called
// under it.
class OsdLock {
public:
    OsdLock();

    OsdSlot& slot(Overlay overlay) const { return osd_global[static_cast<int>(overlay)]; }

private:
    std::lock_guard<std::recursive_mutex> guard_;
};

inline bool is_in_use(const OsdSlot& slot) {
    return slot.text[0] != '\0' || slot.ring;
}

// The demo walker's frames, counted from OsdRecord::demo_frames. The last leads back to the first step.
constexpr int kDemoTalkFrame = 0;
constexpr int kDemoWaitFrame = 1;
constexpr int kDemoFirstStep = 2;
constexpr int kDemoLastStep = 5;

// ---- On the browser thread ----

// The record itself is the caller's, who sets its window and size. These make and release what it points to.
void osd_init(OsdRecord& osd);
void osd_deinit(OsdRecord& osd);

// Loads the pictures again, after a change of theme.
void osd_reload(OsdRecord& osd);

// Steps and expires the slots, and shows the page again if anything changed.
void osd_scheduler(OsdRecord& osd);

// ShowPage's part: draws the slots on the window, of which `screen` is in view.
void osd_show(OsdRecord& osd, Size screen);

}  // namespace vexa
