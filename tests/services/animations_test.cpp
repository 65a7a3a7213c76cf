// The screen saver and the demo walker.
#include <gmock/gmock.h>

#include <thread>

#include "runtime/events.h"
#include "services/surroundings.h"
#include "support/screen_fixture.h"

namespace vexa {
namespace {

using Animations = ScreenTest;

TEST_F(Animations, TheSaverShowsTwoMovingBlocksUntilAKey) {
    constexpr int kBlockArea = 100 * 100;
    constexpr int kFrames = 30;
    paint(back_buffer, Rect::at({}, kScreen), kRed);  // without their pictures the blocks show the page
    for (const char* picture : {"ssvr1.jpg", "ssvr2.jpg", "ssvr3.jpg", "ssvr4.jpg"}) {
        unlink(("/opt/zeruvavu/localhost.images/sd/" + std::string(picture)).c_str());
    }

    // The timers have one turn in each frame.
    int frames = 0;
    const auto count_frame = [&](auto&&...) {
        if (++frames == kFrames) post_key(RemoteKey::Up);
    };
    vexa_add_timer(vexa_init_timer(&page, count_frame), 1, Repeat::Forever);
    screen_saver_event(&app, &browser);

    EXPECT_EQ(key_of(browser.event), RemoteKey::Up);
    EXPECT_THAT(calls_of("hdparm"),
                testing::ElementsAre(Arguments{"-y", "/dev/hda"}, Arguments{"-y", "/dev/hdb"}));
    EXPECT_GT(marked_area(app.window).width(), 200 + kFrames) << "they move apart";
    EXPECT_EQ(std::ranges::count(host::screenshot().pixels, kRed), 2 * kBlockArea) << "and leave no trail";
}

TEST_F(Animations, TheWalkerCrossesTheScreenAndTalksOnlyWhenTheTextLineIsFree) {
    OsdSlot& slot = osd_global[static_cast<int>(Overlay::Demo)];
    // Returns whether it has said anything.
    const auto walk = [&] {
        const std::string text_before = text_on_screen();
        while (!slot.ring) handle_demo(&osd);
        int last_x = slot.x;
        while (slot.ring) {
            last_x = slot.x;
            slot.ring = slot.ring->next;                                // as the scheduler does
            std::this_thread::sleep_for(std::chrono::microseconds(1));  // its dice are the clock
            handle_demo(&osd);
        }
        EXPECT_TRUE(last_x < 10 || slot.y == kScreen.height - 120) << last_x;
        return text_on_screen() != text_before;
    };

    show_progress("busy");
    for (int walks = 0; walks < 10; ++walks) ASSERT_FALSE(walk());
    hide_text();
    EXPECT_TRUE(eventually(walk));
}

}  // namespace
}  // namespace vexa
