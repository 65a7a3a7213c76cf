// What the box reads is what it judges: another program that turns a link between two files, or keeps one
// at a name where the browser fetches, gets none of its own bytes taken for the box's.
#include <atomic>
#include <filesystem>
#include <thread>

#include "base/process.h"
#include "scenarios/pages.h"

namespace vexa {
namespace {

constexpr char kFlasher[] = "/bin/fwup";
constexpr char kSeen[] = "/tmp/seen";

class Reading : public FreshStartTest {
protected:
    // A picture whose fetch leaves a line in kSeen: a page that shows it was read and laid out.
    static std::string seen_as(std::string_view name) {
        const std::string cgi = serve_cgi(
            "seen.cgi", "echo \"$QUERY_STRING\" >>/tmp/seen; printf 'Content-Type: text/plain\\n\\n'");
        return "<img src='" + cgi + "?" + std::string(name) + "'>";
    }
};

int times_seen(std::string_view name) {
    const std::string seen = file_text(kSeen);
    return static_cast<int>(std::ranges::count(split(seen, '\n'), name));
}

// A program of another user's that keeps doing so, until the test ends.
Child keep_running(const std::string& loop) {
    return Child(shell_command("while :; do " + loop + "; done"));
}

std::string loads_of(const std::string& url, int times) {
    std::string steps;
    for (int load = 0; load < times; ++load) steps += url_line(url) + "sleep 250\n";
    return steps;
}

// Turns the link at `path` between the two targets, as fast as it can, until it is asked to stop.
class LinkTurner {
public:
    LinkTurner(std::string path, std::string first, std::string second)
        : thread_([=, this](const std::stop_token& stop) {
              const std::string draft = path + ".turning";
              for (bool at_first = true; !stop.stop_requested(); at_first = !at_first) {
                  std::filesystem::remove(draft);
                  std::filesystem::create_symlink(at_first ? first : second, draft);
                  std::filesystem::rename(draft, path);
                  ++turns_;
              }
          }) {}

    long turns() const { return turns_; }

private:
    std::atomic<long> turns_ = 0;
    std::jthread thread_;
};

// Whoever may write /share turns a link there between their page and one of the box's own files, on and on,
// while the browser reads and judges it.
TEST_F(Reading, ALinkTurnedWhileThePageIsReadIsJudgedByWhatWasRead) {
    constexpr int kLoads = 24;
    const std::string offer = "<a href=vexa://clr onfocusload>clear</a>";
    put_file("/share/offer.html", offer + seen_as("offer"));
    // The control: the same offer among the box's own files, which may clear.
    put_file("/opt/zeruvavu/default/offer.html", offer + seen_as("own-offer"));
    const std::string own = "/opt/zeruvavu/default/plain.html";
    put_file(own, "plain" + seen_as("own"));

    for (const std::string offered : {"/share/offer.html", "/opt/zeruvavu/default/offer.html"}) {
        std::filesystem::remove(kSeen);
        put_file(kSelection, "");
        const LinkTurner turner("/share/x.html", offered, own);
        play_anew(kServer + "start.cgi", loads_of("file:///share/x.html", kLoads));
        EXPECT_GE(turner.turns(), kLoads);
        // The offer was read and shown.
        EXPECT_GT(times_seen("offer") + times_seen("own-offer"), 0) << offered;
        EXPECT_EQ(std::filesystem::exists(kSelection), offered.starts_with("/share")) << offered;
    }
}

// With a link kept at the name that the browser fetches into, the fetch cannot be had: what the link leads to
// is never read as the box's own page.
TEST_F(Reading, ALinkKeptWhereTheDocumentIsFetchedGivesNoPage) {
    put_stand_in(kFlasher, "exit 1");
    const std::string flashes =
        dark_page("<a href='http://127.0.0.1:9/firmware.bin' update onfocusload>flash</a>");
    put_file("/share/offer.html", flashes + seen_as("offer"));
    // Its owner's own file, which nobody else may write, wget included.
    std::filesystem::permissions("/share/offer.html", std::filesystem::perms::owner_read);
    const Child keeper = keep_running("ln -sfn /share/offer.html /tmp/0");

    const Playthrough played = play_anew(
        kServer + "start.cgi", "shot fetched\n" + url_line("file:///tmp/0") + "sleep 500\nshot link\n");
    EXPECT_THAT(played.loads(), ElementsAre(kServer + "start.cgi", "file:///tmp/0"));
    EXPECT_THAT(calls_of("fwup"), testing::IsEmpty());
    EXPECT_NE(middle(shot("fetched")), kNavy);
    // The control: the link was there, and the page that it leads to is shown, as a stranger's.
    EXPECT_EQ(middle(shot("link")), kNavy);
    EXPECT_GT(times_seen("offer"), 0);
}

}  // namespace
}  // namespace vexa
