// The overlays, the zoom and the profiling counters.
#include <thread>

#include "graphics/image.h"
#include "support/overlays.h"
#include "support/screen_fixture.h"
#include "widgets/presentation.h"

namespace vexa {
namespace {

using Osd = ScreenTest;

TEST_F(Osd, TextIsCutAfterAWholeCharacterAndHiddenByItsOwnWords) {
    const std::string text = std::string(37, 'a') + "中文";
    show_progress(text);
    EXPECT_EQ(text_on_screen(), std::string(37, 'a'));
    hide_text("other");
    EXPECT_NE(text_on_screen(), "");
    hide_text(text);
    EXPECT_EQ(text_on_screen(), "");
}

TEST_F(Osd, ANoticeIsDrawnOverThePageUntilItExpires) {
    show_notice("Capslock on");
    osd_scheduler(osd);
    const Rect drawn = marked_area(app.window);
    EXPECT_FALSE(drawn.empty());
    EXPECT_EQ(intersection(drawn, Rect::at({120, 70}, {600, 40})), drawn);
    EXPECT_TRUE(marked_area(back_buffer).empty());

    const uint32_t flips = host::flip_count();
    osd_scheduler(osd);
    EXPECT_EQ(host::flip_count(), flips);

    OsdLock().slot(Overlay::Text).deadline -= 5;
    osd_scheduler(osd);
    EXPECT_TRUE(marked_area(app.window).empty());
}

TEST_F(Osd, TheBusyRingLoopsAndTheDownloadIconStaysAtTheRight) {
    show_busy_ring();
    for (int step = 1; step <= 19; ++step) osd_scheduler(osd);
    EXPECT_EQ(OsdLock().slot(Overlay::Busy).ring, &osd.frames[7]);
    hide_busy_ring();

    free_image(osd.download_icon->picture);
    osd.download_icon->picture = filled({3, 3}, kRed).release();
    show_download_icon();
    osd_scheduler(osd);
    EXPECT_EQ(marked_area(app.window), Rect::at({1170, 65}, {45, 45}));
}

TEST_F(Osd, AWorkerNeverLeavesHalfAText) {
    const std::string texts[] = {std::string(39, 'a'), std::string(20, 'b')};
    show_progress(texts[0]);
    const std::jthread worker([&](const std::stop_token& stop) {
        for (unsigned turn = 0; !stop.stop_requested(); ++turn) show_progress(texts[turn % 2]);
    });
    for (int round = 0; round < 50; ++round) {
        osd_scheduler(osd);
        const std::string text = text_on_screen();
        EXPECT_TRUE(text == texts[0] || text == texts[1]) << text;
    }
}

TEST_F(Osd, ZoomFollowsTheFocus) {
    const struct {
        Zoom zoom;
        Rect focus;
        Point window;
    } cases[] = {
        {Zoom::Double, {}, {320, 180}},
        {Zoom::FourThirds, {}, {160, 90}},
        {Zoom::Double, {0, 0, 50, 20}, {0, 0}},
        {Zoom::Double, {1200, 700, 1280, 720}, {640, 360}},
        {Zoom::Double, {500, 300, 600, 340}, {230, 140}},
        {Zoom::Double, {100, 300, 900, 340}, {100, 140}},
    };
    for (const auto& each : cases) {
        context.zoom = each.zoom;
        page.focus_rect = each.focus;
        paint(back_buffer, Rect::at({}, kScreen), kBlack);
        paint(back_buffer, Rect::at(each.window + Point{30, 30}, {30, 30}), kRed);
        ShowPage(browser);
        const int side = each.zoom == Zoom::Double ? 60 : 40;
        EXPECT_EQ(marked_area(app.window), Rect::at({side, side}, {side, side})) << "case " << &each - cases;
    }
}

TEST(Profile, CountsOnlyPointsInRange) {
    profile_start(2);
    profile_end(2, 3);
    profile_end(2, 3);
    profile_end(1, VEXA_PROFILE_POINTS);
    vexa_times[23] = 7;
    testing::internal::CaptureStdout();
    profile_print(2);
    profile_clean(2);
    profile_print(2);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "series 2:3=7@2; \nseries 2:\n");
}

}  // namespace
}  // namespace vexa
