// The window, back buffer, fonts and overlays without a browser on top of them.
#pragma once

#include <gtest/gtest.h>

#include "graphics/primitives.h"
#include "graphics/text.h"
#include "page/browser_context.h"
#include "runtime/timers.h"
#include "support/host.h"
#include "support/samples.h"
#include "widgets/osd.h"

namespace vexa {

inline host::Picture pixels_of(Target target) {
    return host::copy_of(*target.surface());
}

inline void paint(Target target, Rect area, Colour colour) {
    // The drawing colour stays changed after the call.
    x_setcolor(colour);
    GrFillRect(target, area);
}

inline Pixmap filled(Size size, Colour colour) {
    Pixmap pixmap = GrNewClrmap(size);
    paint(pixmap, Rect::at({}, size), colour);
    return pixmap;
}

// The smallest rectangle round the pixels that differ from `background`.
inline Rect marked_area(Target target, Colour background = kBlack) {
    const host::Picture picture = pixels_of(target);
    // Starts inside out, so that the first marked pixel sets all four sides. Right and bottom lie
    // one past the last pixel: a single mark at (5, 7) gives {5, 7, 6, 8}. Rows come from the top,
    // so the bottom needs no std::max. With no mark the area stays inside out, and an empty Rect
    // is returned.
    Rect area = {picture.width, picture.height, 0, 0};
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            if (picture.at(x, y) == background) continue;
            area = {std::min(area.left, x), std::min(area.top, y), std::max(area.right, x + 1), y + 1};
        }
    }
    return area.empty() ? Rect{} : area;
}

// Starts with a black back buffer as the drawing target.
class ScreenTest : public testing::Test {
protected:
    static constexpr Size kScreen = {1280, 720};

    void SetUp() override {
        text_init();
        app.window = osd.window = GrNewWindow(1, Rect::at({}, kScreen));
        back_buffer = filled(kScreen, kBlack);
        browser.back_buffer = back_buffer.get();
        // The globals point at members of the fixture, which gtest makes anew for each test.
        vexa_app = &app;
        vexa_browser = &browser;
        vexa_osd = &osd;
        osd_init(osd);
        x_set_window(back_buffer);
    }

    void TearDown() override {
        vexa_flush_timer(nullptr);
        osd_deinit(osd);
        // Released here because the member's destructor would run only after GrClean. The order is
        // that of SetUp reversed: overlays, back buffer, window, and the text last.
        back_buffer = {};
        GrDestroyWindow(app.window);
        GrClean();
        text_deinit();
        vexa_app = nullptr;
    }

    BrowserContext context;
    // Refers into `context`, which must therefore be declared first.
    PageRecord& page = context.top_page;
    AppRecord app{};
    BrowserRecord browser{
        .width = kScreen.width, .height = kScreen.height, .state = BROWSER_RUN, .context = &context};
    OsdRecord osd{};
    Pixmap back_buffer;
};

}  // namespace vexa
