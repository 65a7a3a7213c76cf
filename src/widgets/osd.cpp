#include "widgets/osd.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <span>
#include <string>

#include "base/clock.h"
#include "base/paths.h"
#include "base/text.h"
#include "base/utf8.h"
#include "graphics/blit.h"
#include "graphics/image.h"
#include "graphics/text.h"
#include "vexa/host.h"
#include "widgets/presentation.h"

OsdSlot osd_global[OSD_SLOT_COUNT];

namespace vexa {
namespace {

// Places in the frame block. The busy ring lingers on its first picture, so that a short wait does not
// flicker.
constexpr int kBusyLoopStart = 6;
constexpr int kBusyFrameCount = 18;
constexpr int kInvalidFrame = 18;
constexpr int kDownloadFrame = 19;
constexpr int kDemoFrames = 20;  // their pictures are the host's

constexpr Size kIconSize = {45, 45};
constexpr Point kBusyPlace = {65, 65};
constexpr Point kDownloadPlace = {-65, 65};
constexpr Point kTextPlace = {120, 70};
constexpr Size kTextSize = {600, 40};
constexpr int kNoticeSeconds = 5;

constexpr int kFontSize = 20;
constexpr Colour kOutlineColour = 0xFF404040;
constexpr Point kOutlineOffsets[] = {{0, 0}, {0, 2}, {2, 0}, {2, 2}};
constexpr Point kTextOffset = {1, 1};

std::recursive_mutex slots_mutex;

std::string_view text_of(const OsdSlot& slot) {
    return {slot.text, strnlen(slot.text, sizeof slot.text)};
}

// As much as a slot can hold.
std::string_view cut_to_fit(std::string_view text) {
    return whole_characters(text, OSD_TEXT_SIZE - 1, Encoding::Utf8);
}

void empty(OsdSlot& slot) {
    slot.text[0] = '\0';
    slot.ring = nullptr;
    slot.deadline = 0;
}

void fill_slot(OsdRecord& osd, Overlay overlay, OsdSlot content, Point place, Size size) {
    content.x = place.x;
    content.y = place.y;
    content.width = size.width;
    content.height = size.height;
    if (content.period != kOsdStays) content.deadline = vexa_jiffies() + content.period - 1;

    OsdLock().slot(overlay) = content;
    osd_request_repaint(osd);
}

// True if any slot changed.
bool step_slots() {
    const int32_t now = vexa_jiffies();
    const OsdLock lock;
    bool changed = false;
    for (OsdSlot& slot : osd_global) {
        if (!is_in_use(slot) || slot.deadline == 0 || slot.deadline >= now) continue;
        if (slot.ring && slot.ring->next) {
            slot.ring = slot.ring->next;
            slot.deadline = now + slot.period;
        } else {
            empty(slot);
        }
        changed = true;
    }
    return changed;
}

// Each frame leads to the next, and the last back to `loop_start`.
void link_ring(std::span<OsdFrame> frames, int loop_start) {
    for (OsdFrame& frame : frames) frame.next = &frame + 1;
    frames.back().next = &frames[loop_start];
}

std::string picture_name(int frame) {
    if (frame == kInvalidFrame) return "invalid.png";
    if (frame == kDownloadFrame) return "download.png";
    return format("browser_wait%d.png", std::max(0, frame - kBusyLoopStart + 1));
}

void free_pictures(OsdRecord& osd) {
    for (OsdFrame& frame : std::span(osd.frames, kDemoFrames)) free_image(frame.picture);
}

void draw_text(const OsdSlot& slot, Target window) {
    const FontLock lock;
    const TargetGuard target(window);
    const FontInfo font = text_font(kFontSize, {.bold = true}, Encoding::Utf8);
    const Point place = bounded(Point{slot.x, slot.y});
    const Colour page_colour = foreground();

    x_setcolor(kOutlineColour);
    for (const Point offset : kOutlineOffsets) text_out(font, text_of(slot), place + offset);
    x_setcolor(kWhite);
    text_out(font, text_of(slot), place + kTextOffset);
    x_setcolor(page_colour);
}

void draw_picture(const OsdSlot& slot, Target window, Size screen) {
    const Point place = {slot.x > 0 ? slot.x : slot.x + screen.width - slot.width,
                         slot.y > 0 ? slot.y : slot.y + screen.height - slot.height};
    GrDrawImageToFit(window, Rect::at(place, {slot.width, slot.height}), slot.ring->picture);
}

}  // namespace

OsdLock::OsdLock() : guard_(slots_mutex) {}

void show_busy_ring() {
    osd_out(*vexa_osd, Overlay::Busy, vexa_osd->frames, kOsdEveryCall, kBusyPlace, kIconSize);
}

void hide_busy_ring() {
    osd_clear(*vexa_osd, Overlay::Busy);
}

void show_download_icon() {
    osd_out(*vexa_osd, Overlay::Download, vexa_osd->download_icon, kOsdStays, kDownloadPlace, kIconSize);
}

void hide_download_icon() {
    osd_clear(*vexa_osd, Overlay::Download);
}

void show_notice(std::string_view text) {
    osd_out(*vexa_osd, Overlay::Text, text, kNoticeSeconds, kTextPlace);
}

void show_progress(std::string_view text) {
    show_progress(text, kTextPlace);
}

void show_progress(std::string_view text, Point place) {
    osd_out(*vexa_osd, Overlay::Text, text, kOsdStays, place);
}

void hide_text() {
    osd_clear(*vexa_osd, Overlay::Text);
}

void hide_text(std::string_view only_this) {
    osd_clear(*vexa_osd, Overlay::Text, only_this);
}

void osd_out(OsdRecord& osd, Overlay overlay, std::string_view text, int period, Point place) {
    OsdSlot content = {.period = period};
    std::ranges::copy(cut_to_fit(text), content.text);
    fill_slot(osd, overlay, content, place, kTextSize);
}

void osd_out(OsdRecord& osd, Overlay overlay, OsdFrame* ring, int period, Point place, Size size) {
    fill_slot(osd, overlay, {.period = period, .ring = ring}, place, size);
}

void osd_clear(OsdRecord& osd, Overlay overlay, std::optional<std::string_view> text) {
    const OsdLock lock;
    OsdSlot& slot = lock.slot(overlay);
    if (!is_in_use(slot) || (!slot.ring && text && cut_to_fit(*text) != text_of(slot))) return;
    empty(slot);
    osd_request_repaint(osd);
}

void osd_request_repaint(OsdRecord& osd) {
    std::atomic_ref(osd.repaint).store(1);
}

void osd_init(OsdRecord& osd) {
    const OsdLock lock;
    std::ranges::fill(osd_global, OsdSlot{});
    osd.font = nullptr;
    osd.demo_counter = 0;
    osd.repaint = 0;

    osd.frames = new OsdFrame[OSD_FRAME_COUNT]();
    osd.invalid_icon = &osd.frames[kInvalidFrame];
    osd.download_icon = &osd.frames[kDownloadFrame];
    osd.demo_frames = &osd.frames[kDemoFrames];
    link_ring({osd.frames, kBusyFrameCount}, kBusyLoopStart);
    link_ring({osd.demo_frames, kDemoLastStep + 1}, kDemoFirstStep);
    osd_reload(osd);
}

void osd_deinit(OsdRecord& osd) {
    if (osd.font) GrDestroyFont(std::exchange(osd.font, nullptr));
    if (!osd.frames) return;
    free_pictures(osd);

    const OsdLock lock;
    std::ranges::fill(osd_global, OsdSlot{});
    delete[] osd.frames;
    osd.frames = osd.invalid_icon = osd.download_icon = osd.demo_frames = nullptr;
}

void osd_reload(OsdRecord& osd) {
    if (!osd.frames) return;
    free_pictures(osd);
    for (int frame = 0; frame < kDemoFrames; ++frame) {
        osd.frames[frame].picture =
            load_image(std::string(paths::kSdImages) + '/' + picture_name(frame)).release();
    }
}

void osd_scheduler(OsdRecord& osd) {
    const bool requested = std::atomic_ref(osd.repaint).exchange(0) != 0;
    if (step_slots() || requested) ShowPage(*vexa_browser);
}

void osd_show(OsdRecord& osd, Size screen) {
    std::atomic_ref(osd.repaint).store(0);  // or the scheduler would show the same screen again
    for (const Overlay overlay : {Overlay::Busy, Overlay::Download, Overlay::Demo, Overlay::Text}) {
        const OsdSlot slot = OsdLock().slot(overlay);  // a copy, so that workers do not wait for the drawing
        if (!text_of(slot).empty()) {
            draw_text(slot, osd.window);
        } else if (slot.ring) {
            draw_picture(slot, osd.window, screen);
        }
    }
}

}  // namespace vexa
