// screen_saver_event: two blocks that bounce over a black screen until a key is pressed.

#include <array>
#include <cstdlib>
#include <utility>

#include "base/clock.h"
#include "base/paths.h"
#include "base/process.h"
#include "base/text.h"
#include "graphics/blit.h"
#include "graphics/image.h"
#include "graphics/primitives.h"
#include "page/upcalls.h"
#include "runtime/events.h"
#include "runtime/step_lock.h"

namespace vexa {
namespace {

using namespace std::chrono_literals;

constexpr int kBlockSize = 100;
constexpr int kTopSpeed = 4;
constexpr int kPictureCount = 4;
constexpr auto kFrameTime = 20ms;
constexpr auto kParkingTime = 500ms;
constexpr unsigned kFramesBetweenFifoReads = 128;

constexpr std::array<Colour, 8> scsvr_color1 = {kBlack, kBlack, kBlack, kBlack,
                                                kBlack, kBlack, kBlack, kBlack};

using Axis = int Point::*;

struct Bouncer {
    Point place;
    Point speed;
    int picture = 0;  // 0 for none: the page shows through
    Colour trail = kBlack;

    Rect box() const { return Rect::at(place, {kBlockSize, kBlockSize}); }

    void change_looks() {
        picture = random_seed(kPictureCount + 1) - 1;
        trail = scsvr_color1[random_seed(scsvr_color1.size()) - 1];
    }

    bool bounce(Axis axis, int screen_extent) {
        const int limit = screen_extent - kBlockSize;
        if (place.*axis >= 0 && place.*axis <= limit) return false;
        speed.*axis = place.*axis < 0 ? random_seed(kTopSpeed) : -random_seed(kTopSpeed);
        place.*axis = std::clamp(place.*axis, 0, limit);
        change_looks();
        return true;
    }
};

int any_speed() {
    return random_seed(2) == 1 ? random_seed(kTopSpeed) : -random_seed(kTopSpeed);
}

class ScreenSaver {
public:
    ScreenSaver(Target screen, Size size) : screen_(screen), size_(size) {
        for (int i = 1; i <= kPictureCount; ++i) {
            pictures_[i] = load_image(format("%s/ssvr%d.jpg", paths::kSdImages, i));
        }
        const Point middle = {size.width / 2, (size.height - kBlockSize) >> 1};
        const int apart = random_seed(kTopSpeed);
        blocks_ = {Bouncer{middle, {apart, any_speed()}},
                   Bouncer{middle - Point{kBlockSize, 0}, {-apart, any_speed()}}};
        for (Bouncer& block : blocks_) block.change_looks();
        x_setcolor(kBlack);
        GrFillRect(screen_, Rect::at({}, size));
    }

    void show_next_frame() {
        for (Bouncer& block : blocks_) {
            const bool at_side = block.bounce(&Point::x, size_.width);
            const bool at_top_or_bottom = block.bounce(&Point::y, size_.height);
            if (!at_side && !at_top_or_bottom) move(block);
        }
        rebound(&Point::y, &Point::x);
        rebound(&Point::x, &Point::y);
        GrFlip(screen_);
    }

private:
    void move(Bouncer& block) {
        const Rect old = block.box();
        block.place = block.place + block.speed;
        const Rect now = block.box();

        x_setcolor(block.trail);
        GrFillRect(screen_, block.speed.x > 0 ? Rect{old.left, old.top, now.left, old.bottom}
                                              : Rect{now.right, old.top, old.right, old.bottom});
        GrFillRect(screen_, block.speed.y > 0 ? Rect{old.left, old.top, old.right, now.top}
                                              : Rect{old.left, now.bottom, old.right, old.bottom});
        if (const Pixmap& picture = pictures_[block.picture]) {
            GrDrawImageToFit(screen_, now, picture);
        } else {
            const Rect visible = intersection(now, Rect::at({}, size_));
            copy_pixmap(screen_, visible.corner(), current_target(), visible);
        }
    }

    // Sends the blocks apart if they are level and about to meet along the axis.
    void rebound(Axis along, Axis across) {
        auto& [a, b] = blocks_;
        if (std::abs(a.place.*across - b.place.*across) >= kBlockSize || a.place.*along == b.place.*along) {
            return;
        }
        Bouncer& first = a.place.*along < b.place.*along ? a : b;
        Bouncer& second = &first == &a ? b : a;
        if ((first.place + first.speed).*along + kBlockSize <= (second.place + second.speed).*along) return;

        first.speed.*along = -random_seed(kTopSpeed);
        second.speed.*along = random_seed(kTopSpeed);
        std::swap(a.picture, b.picture);
    }

    Target screen_;
    Size size_;
    std::array<Pixmap, kPictureCount + 1> pictures_;
    std::array<Bouncer, 2> blocks_;
};

}  // namespace
}  // namespace vexa

void screen_saver_event(AppRecord* app, BrowserRecord* browser) {
    using namespace vexa;
    const StepLock lock = try_step_lock(kParkingTime);
    if (!lock || !browser->context) return;

    ScreenSaver saver(Target::from_word(app->window), screen_size(*browser));
    run_shell("hdparm -y /dev/hda;hdparm -y /dev/hdb");
    for (unsigned frame = 1; !is_stopping(*browser); ++frame) {
        saver.show_next_frame();
        if (await_key(*browser, kFrameTime).type != GR_EVENT_TIMEOUT) return;
        if (frame % kFramesBetweenFifoReads == 0) read_from_fifo(*browser, UrlLines::Discard);
    }
}
