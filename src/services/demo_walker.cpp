// handle_demo: a small figure that now and then walks across the screen, and may stop to say something.

#include <iterator>

#include "base/clock.h"
#include "widgets/osd.h"

namespace vexa {
namespace {

constexpr Size kWalkerSize = {70, 110};
constexpr int kStartMargin = 80;
constexpr int kBottomMargin = 120;
constexpr int kStride = 10;
constexpr int kWalkerPeriod = 100;
constexpr int kLongPast = 1;  // as a deadline, it has the scheduler step the ring at once

constexpr Point kSloganOffset = {71, 65};
constexpr int kSloganSeconds = 3;

// One step in so many.
constexpr int kStartOdds = 100;
constexpr int kStopOdds = 50;
constexpr int kWalkOnOdds = 10;

constexpr const char* title[] = {
    "Hello from Vexa!",
    "Made by the Vexa team",
    "Enjoy the show",
    "Your films, music and photos",
    "HOME takes you to the start",
    "INFO tells you more",
    "Remove drives before unplugging",
};

bool by_chance(int odds) {
    return random_seed(odds) == odds - 1;
}

void start_walk(OsdRecord& osd) {
    const Point start = {vexa_browser->width - kStartMargin,
                         random_seed(vexa_browser->height - kBottomMargin)};
    osd_out(osd, Overlay::Demo, &osd.demo_frames[kDemoFirstStep], kWalkerPeriod, start, kWalkerSize);
}

void take_turn(OsdRecord& osd, OsdSlot& walker, bool text_line_is_free) {
    OsdFrame* const frames = osd.demo_frames;
    if (walker.ring == &frames[kDemoTalkFrame]) {
        frames[kDemoLastStep].next = &frames[kDemoFirstStep];
        const char* slogan = title[random_seed(std::size(title)) - 1];
        osd_out(osd, Overlay::Text, slogan, kSloganSeconds, Point{walker.x, walker.y} + kSloganOffset);
    } else if (walker.ring == &frames[kDemoWaitFrame]) {
        walker.ring->next = by_chance(kWalkOnOdds) ? &frames[kDemoFirstStep] : walker.ring;
    } else {
        walker.x -= kStride;
        const bool stops = walker.ring == &frames[kDemoLastStep] && text_line_is_free && by_chance(kStopOdds);
        if (stops) walker.ring->next = &frames[kDemoTalkFrame];
    }
    walker.deadline = kLongPast;
}

}  // namespace
}  // namespace vexa

void handle_demo(OsdRecord* osd) {
    using namespace vexa;
    const OsdLock lock;
    if (!osd->demo_frames || ++osd->demo_counter <= 0) return;
    osd->demo_counter = 0;

    OsdSlot& walker = lock.slot(Overlay::Demo);
    if (!walker.ring) {
        if (by_chance(kStartOdds)) start_walk(*osd);
    } else if (walker.x < kStride || walker.y >= vexa_browser->height - kBottomMargin) {
        osd_clear(*osd, Overlay::Demo);
    } else {
        take_turn(*osd, walker, !is_in_use(lock.slot(Overlay::Text)));
    }
}
