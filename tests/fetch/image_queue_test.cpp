#include "fetch/image_queue.h"

#include <gmock/gmock.h>
#include <sys/wait.h>

#include <filesystem>

#include "base/text.h"
#include "fetch/image_thread.h"
#include "support/browser_fixture.h"
#include "support/host.h"

namespace vexa {
namespace {

// Brings the URL itself, or nothing for one that ends in "missing", once the gate is open.
constexpr char kWget[] = R"(
while [ ! -e /tmp/gate ]; do sleep 0.02; done
shift $(($# - 2))
case $2 in *missing) ;; *) printf %s "$2" >"$1" ;; esac)";

class ImageFetching : public BrowserTest {
protected:
    void SetUp() override {
        BrowserTest::SetUp();
        // A gate left open by an earlier test would let fetches end before the test has looked at
        // them.
        std::filesystem::remove("/tmp/gate");
        put_stand_in("/bin/wget", kWget);
    }

    static void open_gate() { put_file("/tmp/gate", ""); }
    static size_t fetch_count() { return calls_of("wget").size(); }
    // A running child gives 0 and no child at all gives -1. A child that has ended is collected by
    // the call itself, so its status is lost to others.
    static bool has_children() { return waitpid(-1, nullptr, WNOHANG) != -1; }

    static ImageRecord& request(const std::string& url, PageRecord& owner = page()) {
        ImageRecord& image = add_image(owner, {});
        vexa_load_img(context(), owner, url, image);
        return image;
    }
};

TEST_F(ImageFetching, RunsALimitedNumberAtOnceAndWaitsForAll) {
    for (int number = 0; number < 40; ++number) request(format("http://h/%d", number));
    ASSERT_TRUE(eventually([] { return fetch_count() >= ImageThread::kMaxChildren; }));
    // Escape ends the wait but not the fetches. The gate is shut, so none of them ends and the
    // count stays at the limit.
    queue({RemoteKey::Escape});
    vexa_load_update(browser(), page());
    EXPECT_TRUE(page().load_flags.skip_image_wait);
    EXPECT_EQ(page().state, PageState::Idle);
    EXPECT_EQ(fetch_count(), ImageThread::kMaxChildren);

    open_gate();
    // Clears the flag that Escape has set, or the next update would not wait either.
    page().load_flags = {};
    vexa_load_update(browser(), page());
    EXPECT_EQ(page().state, PageState::Relayout);
    for (const ImageRecord& image : page().images) {
        EXPECT_FALSE(image.entry->pending);
        EXPECT_EQ(file_text(image.entry->file), image.entry->url);
    }
}

TEST_F(ImageFetching, SharesOneFetchAndTellsEveryPage) {
    PageRecord& frame = page().frames.emplace_back();
    const PageRecord& bystander = page().frames.emplace_back();
    ImageRecord& first = request("http://h/a");
    const ImageRecord& second = request("http://h/a", frame);
    request("-O:/x");
    request("file:///tmp/local.png");
    // The fetch goes on for the frame, which wants the same picture.
    drop_image(page(), first);
    open_gate();
    vexa_load_update(browser(), page());

    EXPECT_EQ(frame.state, PageState::Relayout);
    EXPECT_EQ(bystander.state, PageState::Idle);
    EXPECT_THAT(calls_of("wget"),
                testing::ElementsAre(Arguments{"-q", "-U", context().user_agent.text(), "-P", "/tmp/.cache/",
                                               "--tries=3", "--timeout=60", "--keep-session-cookies",
                                               "--save-cookies", "/tmp/.cache/coo", "--load-cookies",
                                               "/tmp/.cache/coo", "-O", second.entry->file, "http://h/a"}));
}

TEST_F(ImageFetching, FetchesAgainAfterAFailureOrWhenAskedAfresh) {
    open_gate();
    const auto fetches_for = [](const std::string& url) {
        // Makes the count that follows that of this request alone.
        forget_calls();
        request(url);
        vexa_load_update(browser(), page());
        return fetch_count();
    };
    // A failure is not remembered, so the second request tries again, while a picture that came is
    // used twice.
    EXPECT_EQ(fetches_for("http://h/missing") + fetches_for("http://h/missing"), 2U);
    EXPECT_EQ(fetches_for("http://h/a") + fetches_for("http://h/a"), 1U);

    page().load_flags.no_cache = true;
    EXPECT_EQ(fetches_for("http://h/a"), 0U);  // still in use
    page().images.clear();
    EXPECT_EQ(fetches_for("http://h/a"), 1U);
}

TEST_F(ImageFetching, DoesNotWaitForThePicturesOfAPageThatHasGone) {
    for (int number = 0; number < 40; ++number) request(format("http://h/%d", number));
    ASSERT_TRUE(eventually([] { return fetch_count() > 0; }));
    // Keeps one fetch held by the page although no picture needs it. The gate never opens here, so
    // waiting for it would not end.
    page().previous_background = CacheHold(page().images.front().entry.entry());
    page().images.clear();
    vexa_load_update(browser(), page());
    EXPECT_FALSE(has_children());
    EXPECT_EQ(page().state, PageState::Idle);
}

TEST_F(ImageFetching, ReapsOnlyItsOwnChildrenAndLeavesNone) {
    Child other(shell_command("exit 3"));
    request("http://h/a");
    // The other child must have ended before the queue goes, so that its status is there to be
    // taken by mistake. Collecting any child, not just its own, would lose the 3.
    ASSERT_TRUE(eventually([&] { return fetch_count() == 1 && child_has_ended(other.pid()); }));
    context().image_queue.reset();
    EXPECT_EQ(other.wait(), 3);
    EXPECT_FALSE(has_children());
}

}  // namespace
}  // namespace vexa
