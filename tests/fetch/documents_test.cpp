/*
 * Opens documents by URL and checks the source, base, trust and state that the page ends up with.
 * Local files are read directly, while web addresses go through /bin/wget, which each test that
 * needs it replaces with a small script, so no network is used. The script leaves its document in
 * /tmp/0, where the browser picks it up, and its calls are recorded for calls_of. The page, the
 * files in /tmp and the environment outlive a single fetch, so tests with several rounds clear
 * what the round before has left.
 */
#include "fetch/documents.h"

#include <gmock/gmock.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <filesystem>
#include <thread>

#include "base/files.h"
#include "base/paths.h"
#include "base/process.h"
#include "base/text.h"
#include "fetch/places.h"
#include "support/browser_fixture.h"
#include "support/host.h"
#include "vexa/host.h"

namespace vexa {
namespace {

class Documents : public BrowserTest {
protected:
    // Uses the same page each time, so a case also shows that nothing of the case before it stays
    // behind.
    static void fetch(const std::string& url, LoadFlags flags = {}) {
        page().url = url;
        page().load_flags = flags;
        vexa_open_doc(browser(), page());
    }
};

TEST_F(Documents, LocalFilesAreReadInPlace) {
    put_stand_in("/bin/wget");
    put_file("/tmp/d/a.html", "A");
    put_file("/tmp/d/b#1.html", "B");
    put_file("/tmp/d/empty.html", "");
    // Opening a pipe that nobody writes to would block for good, so only regular files may be
    // read.
    ASSERT_EQ(mkfifo("/tmp/d/pipe", kOwnerOnly), 0);

    // A query or fragment is cut off to find the file, but a name that exists as it stands wins,
    // as "b#1.html" does. An empty file, a missing one and the folder itself all give no source.
    const std::pair<std::string, std::optional<std::string>> cases[] = {
        {"a.html", "A"},      {"a.html?z=1", "A"},
        {"a.html#top", "A"},  {"a.html?z#top", "A"},
        {"a.html#top?", "A"}, {"b#1.html", "B"},
        {"empty.html", {}},   {"missing", {}},
        {"pipe", {}},         {"", {}},
    };
    for (const auto& [name, source] : cases) {
        fetch("file:///tmp/d/" + name);
        EXPECT_EQ(page().source, source) << name;
        EXPECT_EQ(page().base_url, source ? "file:///tmp/d/" : "") << name;
    }
    EXPECT_THAT(calls_of("wget"), testing::IsEmpty());
}

TEST_F(Documents, WgetGetsItsArguments) {
    // Replaces the jar on each run with a file that has default permissions, so the check at the
    // end covers the jar as a run leaves it, not just as it was prepared.
    put_stand_in("/bin/wget", "rm -f /tmp/.cookies/coo; touch /tmp/.cookies/coo");
    // Builds the whole expected command from the part that differs between calls.
    const auto command = [](const Arguments& tail) {
        Arguments all = {"-q",
                         "-H",
                         "--convert-links",
                         "--header=Accept-Charset:iso-8859-1,utf-8;q=0.7,*;q=0.7",
                         "-U",
                         context().user_agent.text(),
                         "-P",
                         "/tmp/.cache/",
                         "--tries=3",
                         "--timeout=90",
                         "--keep-session-cookies",
                         "--save-cookies",
                         "/tmp/.cookies/coo",
                         "--load-cookies",
                         "/tmp/.cookies/coo"};
        all.insert(all.end(), tail.begin(), tail.end());
        return all;
    };
    testing::internal::CaptureStdout();
    fetch("http://h/a?x=1");
    // Without a query there is nothing to post, so this goes out as a plain request.
    fetch("http://h/a", {.post = true, .no_cache = true});
    // The URL is split at the first question mark. All that follows becomes the post data, here
    // "pw=secret?" with its last character.
    fetch("http://h/a?pw=secret?", {.post = true});
    vexa_load_misc(browser(), "s.js?v=2", "http://h/");  // of the page that was posted
    // Would reach wget as an option instead of an address. It must start no fetch, so only four
    // calls are expected.
    fetch("-O:/x");
    const std::string log = testing::internal::GetCapturedStdout();

    EXPECT_THAT(calls_of("wget"),
                testing::ElementsAre(command({"-x", "-O", "/tmp/0", "http://h/a?x=1"}),
                                     command({"-x", "-O", "/tmp/0", "--no-cache", "http://h/a"}),
                                     command({"-O", "/tmp/0", "--post-data", "pw=secret?", "http://h/a"}),
                                     command({"-x", "-O", "/tmp/0", "http://h/s.js?v=2"})));
    EXPECT_TRUE(contains(log, "urlfile=http://h/a?x=1 flag=0\r\n"));
    // Posted data may hold passwords and must stay out of the log.
    EXPECT_FALSE(contains(log, "secret"));
    using std::filesystem::perms;
    EXPECT_EQ(std::filesystem::status(paths::kCookieJar).permissions(),
              perms::owner_read | perms::owner_write);
}

TEST_F(Documents, WhereTheDocumentCameFromDecidesTrustAndTheWaitForPictures) {
    // Also fills a cache file, so that the later cases which open /tmp/0 and /tmp/.cache/10000 as
    // local files find something there. The web addresses must therefore come first.
    put_stand_in("/bin/wget", "echo text >/tmp/0; echo text >/tmp/.cache/10000");
    put_file("/tmp/own.html", "text");
    const std::string drive = "/opt/zeruvavu/localhost.drives/USB_DRIVE_1";
    put_file(drive + "/a.html", "text");
    put_file("/share/Music/a.html", "text");
    // The two links point opposite ways: one from /tmp onto the drive, one from the drive into the
    // browser's own folder. Neither page may be trusted, so both the name and the place it leads
    // to count.
    std::filesystem::create_symlink(drive + "/a.html", "/tmp/link.html");
    std::filesystem::create_directory_symlink("/opt/zeruvavu/default", drive + "/box");
    const struct {
        std::string url;
        bool trusted;
        bool skips_wait;
    } cases[] = {
        {"http://127.0.0.1:8883/x", true, false},
        {"http://localhost/x", false, false},
        {"http://10.0.0.5:8080/x", false, false},
        {"http://h/x", false, true},
        // Near by is asked of the same names as the box's own servers, with no regard to case or port.
        {"http://LOCALHOST.Drives/x", false, false},
        {"http://localhost.h/x", false, true},
        {"http://localhost.images:8883/sd/a.html", true, false},
        // The drives' server lists a folder itself, and hands on a file as it lies there.
        {"http://localhost.drives:8883/USB_DRIVE_1/", true, false},
        {"http://localhost.drives:8883/USB_DRIVE_1/?home", true, false},
        {"http://localhost.DRIVES:8883/USB_DRIVE_1/a.html", false, false},
        {"http://localhost.drives:8883/USB_DRIVE_1/a.html?x/#/", false, false},
        {"file:///tmp/own.html", true, false},
        {"file:///tmp/../tmp/0", false, false},
        {"file:///tmp/.cache/10000#", false, false},
        {"file://" + drive + "/a.html?mntdev=vda", false, false},
        {"file:///opt/zeruvavu//localhost.drives/./USB_DRIVE_1/../USB_DRIVE_1/a.html", false, false},
        {"file://" + drive + "/box/maintenance.html", false, false},
        {"file:///tmp/link.html", false, false},
        {"file:///share/Music/a.html", false, false},
    };
    for (const auto& [url, trusted, skips_wait] : cases) {
        fetch(url);
        // Without a document the page would be untrusted anyway, and the next check would prove
        // nothing.
        EXPECT_TRUE(page().source) << url;
        EXPECT_EQ(page().trusted, trusted) << url;
        EXPECT_EQ(page().load_flags.skip_image_wait, skips_wait) << url;
    }
}

TEST_F(Documents, NoProxyIsAskedForTheBoxsOwnServers) {
    // Writes the proxy that wget would see as the document, or "direct" if it is unset or empty.
    put_stand_in("/bin/wget", R"(echo "${http_proxy:-direct}" >/tmp/0)");
    set_environment("http_proxy", "http://p:3128");
    const std::pair<const char*, const char*> cases[] = {
        {"http://127.0.0.1:8883/start.cgi", "direct\n"},
        {"http://localhost.drives:8883/USB_DRIVE_1/", "direct\n"},
        {"http://h/", "http://p:3128\n"},
    };
    for (const auto& [url, seen] : cases) {
        fetch(url);
        EXPECT_EQ(page().source, seen) << url;
    }
    // The environment belongs to the whole process, so later tests would inherit the proxy.
    set_environment("http_proxy", std::nullopt);
}

TEST_F(Documents, AStalledFetchCanBeGivenUpAndKeepsWhatCame) {
    // With exec the sleep takes the place of the shell, so ending the one child leaves no other
    // process behind. The fetch cannot end by itself within the test.
    put_stand_in("/bin/wget", "printf part >/tmp/0; exec sleep 1000");
    void (*const ways[])() = {
        [] { post_key(RemoteKey::Escape); },
        [] { post_key(RemoteKey::Back); },
        [] { __atomic_store_n(&qor_global_state, HOST_STOP_REQUESTED, __ATOMIC_SEQ_CST); },
    };
    for (const auto give_up : ways) {
        // Otherwise the viewer would find the text of the last round and give up before this fetch
        // has begun.
        std::filesystem::remove(paths::kFetchedDocument);
        const std::jthread viewer([&] {
            eventually([] { return file_text(paths::kFetchedDocument) == "part"; });
            give_up();
        });
        fetch("http://h/");
        EXPECT_EQ(page().source, "part");
        // With no child left, waitpid gives -1. A child still running would give 0, and one ended
        // but not collected its process number.
        EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), -1);
    }
}

TEST_F(Documents, AStalledFetchIsLeftForThePageThatAKeyOrTheFifoAsksFor) {
    put_stand_in("/bin/wget", "printf part >/tmp/0; exec sleep 1000");
    const struct {
        void (*leave)();
        const char* url;
    } ways[] = {
        {[] { post_key(RemoteKey::Home); }, paths::kStartPageUrl},
        {[] { post_key(RemoteKey::Setup); }, "file:///opt/zeruvavu/default/preferences.htm"},
        {[] { write_to_fifo(paths::kUrlFifo, "http://h/elsewhere\n"); }, "http://h/elsewhere"},
    };
    for (const auto& way : ways) {
        const char* const url = way.url;
        // Clears the load that the round before asked for, so that each way has to set its own.
        context().top_load = {};
        std::filesystem::remove(paths::kFetchedDocument);
        const std::jthread viewer([&] {
            eventually([] { return file_text(paths::kFetchedDocument) == "part"; });
            way.leave();
        });
        // Returns once the viewer has acted. Unlike a fetch given up with Escape, this one drops
        // the part that came, and the page takes the new address with the state Load.
        fetch("http://h/");
        EXPECT_EQ(page().url, url);
        EXPECT_EQ(page().state, PageState::Load) << url;
        EXPECT_FALSE(page().source) << url;
        EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), -1) << url;

        // Nothing else of the page that was left is fetched.
        const Fetched script = vexa_load_misc(browser(), "script.js", "http://h/");
        EXPECT_FALSE(script.file) << url;
        EXPECT_TRUE(script.given_up) << url;
    }
    // One call for each round, so the scripts asked for afterwards started none.
    EXPECT_EQ(calls_of("wget").size(), std::size(ways));
}

TEST_F(Documents, AFailedFetchShowsTheErrorPageAndNotTheLastDocument) {
    // Fails without touching /tmp/0, so the stale text is still there to be shown by mistake.
    put_stand_in("/bin/wget", "exit 4");
    put_file(paths::kFetchedDocument, "stale");
    open("http://h/");
    EXPECT_FALSE(contains(shown_text(), "stale"));
    EXPECT_NE(shown_text(), "");
    EXPECT_FALSE(page().trusted);
}

}  // namespace
}  // namespace vexa
