/*
 * Queues addresses with vexa_download_manager, whose worker fetches them with wget one after
 * another while a list file names those still to be done. The web server reads that file under a
 * lock, so several tests hold the lock themselves to see who waits and who gives up. The script
 * behind kHeld withholds its answer until the gate file exists, which lets a test decide when the
 * first download ends. The overlay on the screen tells whether the worker still has something to
 * do. The last tests cover torrent_download, which hands its files to another client.
 */
#include "services/downloads.h"

#include <sys/file.h>

#include <filesystem>
#include <future>
#include <thread>

#include "services/applications.h"
#include "services/drives.h"
#include "services/surroundings.h"
#include "support/screen_fixture.h"

namespace vexa {
namespace {

using testing::ElementsAre;

const std::string kFolder = "/share/Download";
const std::string kGate = "/tmp/gate";
const std::string kHeld = kServer + "held.cgi";  // is not answered until the gate file exists

class Downloads : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        // A gate left over from an earlier test would let the held download through at once, and
        // old files would spoil the counts of what was fetched.
        for (const std::string& path : Arguments{kFolder, kGate, kGate + ".reached", paths::kDownloadList}) {
            std::filesystem::remove_all(path);
        }
        put_file("/opt/zeruvavu/default/it's é.avi", film);
        // The script leaves a mark when the request arrives, and once the gate is there it answers
        // with the caller's user agent, so the saved file shows how wget introduced itself.
        put_script("/opt/zeruvavu/default/held.cgi",
                   "touch /tmp/gate.reached; until [ -e /tmp/gate ]; do sleep 0.01; done\n"
                   "printf 'Content-Type: text/plain\\n\\n%s' \"$HTTP_USER_AGENT\"");
        start_web_server();
    }

    void TearDown() override {
        // The worker and its wget end before the base class takes down the rest.
        context.downloads.reset();
        ScreenTest::TearDown();
    }

    bool download(const std::string& url) { return vexa_download_manager(context, url) == Queuing::Queued; }

    // As the web server does while it shows the list.
    static Descriptor read_list_under_lock() {
        // The list may not exist yet, as SetUp removes it, so opening creates it.
        Descriptor list = open_file(paths::kDownloadList, O_RDONLY | O_CREAT);
        EXPECT_EQ(flock(list.get(), LOCK_SH), 0);
        return list;
    }

    // Lets go of it after a while, on a thread of its own.
    [[nodiscard]] static std::future<void> release_later(Descriptor list, std::chrono::milliseconds after) {
        // The future of std::async waits in its destructor. Dropped at once it would block the
        // caller for the whole delay, so the caller keeps it while the other work goes on. Closing
        // the only descriptor gives up the lock.
        return std::async(std::launch::async, [list = std::move(list), after]() mutable {
            std::this_thread::sleep_for(after);
            list.close();
        });
    }

    static bool all_done() {
        return eventually([] { return !is_shown(Overlay::Download); });
    }

    const std::string film = film_of(kMebibyte);
    // The escapes %20 and %C3%A9 stand for the blank and for é in UTF-8.
    const std::string film_url = kServer + "it's%20%C3%A9.avi";
};

TEST_F(Downloads, AreFetchedInTurnAndListedMeanwhile) {
    Listener browser_fifo(paths::kUrlFifo);
    // A file of the viewer's already has the name of the film to come, and must still hold "mine"
    // afterwards.
    put_file(kFolder + "/it's é.avi", "mine");
    for (const std::string& url : {kHeld, kServer + "missing", film_url}) EXPECT_TRUE(download(url));
    // Refused are an address that is already waiting, one that wget would take for an option, one
    // whose line break would make two entries of the list, and an empty one.
    for (const std::string& url : Arguments{film_url, "--version", "http://a\nhttp://b", ""}) {
        EXPECT_FALSE(download(url)) << url;
    }
    EXPECT_EQ(file_text(paths::kDownloadList), kHeld + '\n' + kServer + "missing\n" + film_url + '\n');
    EXPECT_TRUE(is_shown(Overlay::Download));

    put_file(kGate, "");
    ASSERT_TRUE(eventually([&] { return !browser_fifo.heard().empty(); }));
    EXPECT_EQ(browser_fifo.heard(),
              "http://127.0.0.1:8883/download.cgi::http://127.0.0.1:8883/start.cgi?list\n"
              "http://127.0.0.1:8883/start.cgi?list:::\n");
    EXPECT_FALSE(is_shown(Overlay::Download));
    EXPECT_EQ(file_text(paths::kDownloadList), "");

    // GNU Wget escapes the bytes of a name that it takes for control codes, so that one is found by its
    // content.
    Arguments contents;
    for (const auto& [name, content] : tree_of(kFolder)) {
        contents.push_back(content == film ? "film" : content);
    }
    // The missing address leaves no file and does not keep the film after it from being fetched.
    EXPECT_THAT(contents, testing::UnorderedElementsAre(context.user_agent.text(), "mine", "film"));
}

TEST_F(Downloads, AReaderThatHoldsTheListForAWhileDelaysThemButDropsNothing) {
    using namespace std::chrono_literals;
    Listener browser_fifo(paths::kUrlFifo);
    {
        // The shared lock keeps a writer out for two seconds, so the download can be queued only
        // once the reader lets go. The inner block ends by waiting for that thread.
        const auto reader = release_later(read_list_under_lock(), 2s);
        EXPECT_TRUE(download(kHeld));
    }
    EXPECT_EQ(file_text(paths::kDownloadList), kHeld + '\n');

    // The download ends while the list is being read, for longer than a second.
    const auto reader = release_later(read_list_under_lock(), 2s);
    put_file(kGate, "");
    ASSERT_TRUE(all_done());
    EXPECT_EQ(file_text(paths::kDownloadList), "");
    EXPECT_THAT(browser_fifo.heard(), testing::HasSubstr("start.cgi?list:::\n"));
    EXPECT_EQ(tree_of(kFolder).size(), 1U);
}

TEST_F(Downloads, AListLockedForTooLongRefusesTheNextOneWithoutHoldingTheWorker) {
    const FastClock fast(20);
    ASSERT_TRUE(download(kHeld));
    Descriptor list = open_file(paths::kDownloadList, O_RDONLY);
    // A flock belongs to the opened file, not to the process, so this lock also shuts out the
    // worker and the download manager, which open the list for themselves.
    ASSERT_EQ(flock(list.get(), LOCK_EX), 0);
    EXPECT_EQ(vexa_download_manager(context, film_url), Queuing::Failed);
    // A repeated address is recognised although the list is locked, while a new one, which would
    // have to be written there, fails.
    EXPECT_EQ(vexa_download_manager(context, kHeld), Queuing::AlreadyQueued);

    // The worker waits for the list, and then takes the finished download off it.
    put_file(kGate, "");
    EXPECT_TRUE(eventually([] { return !is_running("wget"); }));
    // The fetch is over, but the entry cannot be taken off yet, so the overlay stays until the
    // lock goes.
    EXPECT_TRUE(is_shown(Overlay::Download));
    list.close();
    ASSERT_TRUE(all_done());
    EXPECT_EQ(file_text(paths::kDownloadList), "");

    EXPECT_TRUE(download(film_url));
    ASSERT_TRUE(all_done());
    EXPECT_EQ(tree_of(kFolder).size(), 2U);
}

TEST_F(Downloads, NeitherAListThatCannotBeOpenedNorAFifoWithoutAReaderHoldsTheWorker) {
    // Opening a fifo for writing blocks by default as long as nobody reads from it, and here
    // nobody does.
    mkfifo(paths::kUrlFifo, kAllWrite);
    ASSERT_TRUE(download(kHeld));
    chmod(paths::kDownloadList, 0);
    put_file(kGate, "");
    ASSERT_TRUE(all_done());

    // Without the unreadable file a new list can be made, and the same worker takes the next
    // address.
    unlink(paths::kDownloadList);
    EXPECT_TRUE(download(film_url));
    ASSERT_TRUE(all_done());
    EXPECT_EQ(tree_of(kFolder).size(), 2U);
}

TEST_F(Downloads, EndWithTheBrowser) {
    ASSERT_TRUE(download(kHeld));
    ASSERT_TRUE(download(film_url));
    // The mark proves that the request has reached the server, so wget is truly waiting for its
    // answer when the downloads are ended.
    ASSERT_TRUE(eventually([] { return file_exists(kGate + ".reached"); }));
    EXPECT_TRUE(is_running("wget"));

    context.downloads.reset();
    EXPECT_TRUE(eventually([] { return !is_running("wget"); }));
    EXPECT_FALSE(file_exists(kFolder));
}

TEST_F(Downloads, AFileShorterThanTheServerAnnouncedIsIncompleteThoughWgetEndedWell) {
    // The file has 10 bytes. An announced 100 makes it incomplete, also where the log adds what
    // remained, an announced 10 fits, and an unspecified length leaves nothing to compare with.
    const struct {
        const char* logged;
        const char* kept_as;
    } cases[] = {
        {"Length: 100 (100) [text/plain]", "part.bin.incomplete"},
        {"Length: 100 (100), 90 remaining [text/plain]", "part.bin.incomplete"},
        {"Length: 10 [text/plain]", "part.bin"},
        {"Length: unspecified [text/plain]", "part.bin"},
    };
    // Folder and screen text are cleared first, so that neither a file nor a message of the case
    // before can pass for this one's.
    for (const auto& [logged, kept_as] : cases) {
        std::filesystem::remove_all(kFolder);
        hide_text();
        // As wget is called: -P is the fourth argument, and -o the eighth.
        const Replaced wget("/bin/wget", format("mkdir -p \"$4\"; printf '%s\\n' >\"$9\"; "
                                                "printf 'ten bytes!' >\"$4/part.bin\"",
                                                logged));
        ASSERT_TRUE(download(kServer + "part.bin"));
        ASSERT_TRUE(all_done());
        EXPECT_THAT(tree_of(kFolder), ElementsAre(testing::Pair(kept_as, "ten bytes!"))) << logged;
        EXPECT_EQ(text_on_screen(),
                  std::string_view(kept_as).ends_with(".incomplete") ? "Unable to download" : "")
            << logged;
    }
}

TEST_F(Downloads, TorrentsGoToTheClient) {
    // This client appends what it is handed to a file, since the fetched torrent is gone by the
    // time the test looks.
    const Replaced client("/ezr/apps/bin/transmission-remote", "cat \"$2\" >>/tmp/handed 2>/dev/null");
    put_file("/opt/zeruvavu/default/a.torrent", "fetched");
    // The shared disk is anybody's, and a link at the torrent's name must not have wget write over a film.
    const std::string viewers_film = "/share/Video/film.mkv";
    put_file(viewers_film, "mine");
    std::filesystem::create_symlink(viewers_film, "/share/torrent");
    for (const char* url : {"http://127.0.0.1:8883/a.torrent", "FILE:///share/a b.torrent", "file://--exit",
                            "HTTP://127.0.0.1:8883/a.torrent"}) {
        torrent_download(url);
    }

    // Two of the four addresses reach the client. A file address goes there as its bare path,
    // whatever the case of its scheme, and "--exit" does not, since the client would read it as an
    // option.
    EXPECT_THAT(calls_of("transmission-remote"),
                ElementsAre(Arguments{"-a", "/share/torrent"}, Arguments{"-a", "/share/a b.torrent"}));
    EXPECT_EQ(file_text("/tmp/handed"), "fetched");
    // The link itself was removed and not followed, so the film behind it still holds "mine".
    EXPECT_FALSE(file_exists("/share/torrent"));
    EXPECT_EQ(file_text(viewers_film), "mine");
}

// A folder with something in it cannot simply be unlinked as the link above can. The torrent is
// then given up: the client is not called, and the folder keeps its film.
TEST_F(Downloads, AViewersFolderAtTheTorrentsNameStays) {
    const Replaced client("/ezr/apps/bin/transmission-remote", "true");
    put_file("/opt/zeruvavu/default/a.torrent", "fetched");
    put_file("/share/torrent/film.mkv", "mine");
    torrent_download("http://127.0.0.1:8883/a.torrent");

    EXPECT_THAT(calls_of("transmission-remote"), testing::IsEmpty());
    EXPECT_EQ(file_text("/share/torrent/film.mkv"), "mine");
}

}  // namespace
}  // namespace vexa
